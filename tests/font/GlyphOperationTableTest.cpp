// The operations that make one glyph from another, case by case from the shared table, and the
// operations on several glyphs at once.

#include "GlyphOperations.h"
#include "GlyphOperationCases.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Each parameter carries a drawing, an operation, a height and, where the operation should
// succeed, the drawing expected afterwards.
class GlyphOperationTableTest : public ::testing::TestWithParam<GlyphOperationCase> {};

TEST_P(GlyphOperationTableTest, GivesTheDrawnGlyphOrRefuses)
{
    const GlyphOperationCase& c = GetParam();
    const GlyphRecord before = drawnGlyph(c.before.rows, c.before.width);

    const Result<GlyphRecord> result = c.operation(before, c.height);

    // A case without an expected drawing is one the operation must refuse. The return keeps the
    // lines below from reading a picture that is absent.
    if (!c.after) {
        EXPECT_FALSE(result.has_value());
        return;
    }
    ASSERT_TRUE(result.has_value()) << result.error().message;
    const GlyphRecord expected = drawnGlyph(c.after->rows, c.after->width);
    EXPECT_EQ(result->Rows, expected.Rows);
    EXPECT_EQ(int(result->Width), expected.Width);
}

INSTANTIATE_TEST_SUITE_P(Operations, GlyphOperationTableTest, ::testing::ValuesIn(glyphOperationCases()),
                         [](const auto& info) { return info.param.name; });

// Builds a font of height 8 whose leading glyphs take the given rows and widths, while codes stay
// tied to position. The other glyphs are empty with widths cycling through 0 to 15, so glyph 10
// starts with width 10 and glyph 40 with width 8. The list must not be longer than GlyphCount.
FontDocument fontOf(const std::vector<GlyphRecord>& first)
{
    GlyphTable table{};
    for (int i = 0; i < GlyphCount; ++i) {
        table[std::size_t(i)].Code = std::uint16_t(FirstCode + i);
        table[std::size_t(i)].Width = std::uint8_t(i % 16);
    }
    for (std::size_t i = 0; i < first.size(); ++i) {
        table[i].Rows = first[i].Rows;
        table[i].Width = first[i].Width;
    }
    FontDocument font;
    font.replaceFont(table, 8, {});
    return font;
}

// The three differ in both rows and width, so a test can tell which one landed where.
const GlyphRecord Bar = drawnGlyph({"#", "#"}, 2);
const GlyphRecord Dot = drawnGlyph({"", ".#"}, 3);
const GlyphRecord Cross = drawnGlyph({".#", "###"}, 4);

TEST(PasteGlyphsTest, SeveralGlyphsGoOntoAsManyTargetsInTheirOrder)
{
    FontDocument font = fontOf({Bar, Dot, Cross});
    const std::array<GlyphRecord, 2> copied = {Cross, Bar};
    const std::array<int, 2> targets = {10, 40};

    // The result may hold an error instead of a bool. Comparing it with true asks for success and
    // for a change, whereas has_value alone would also accept a paste that changed nothing.
    ASSERT_EQ(pasteGlyphs(font, copied, targets), true);

    EXPECT_EQ(font.glyph(10).Rows, Cross.Rows);
    EXPECT_EQ(font.glyph(10).Width, Cross.Width);
    EXPECT_EQ(font.glyph(10).Code, FirstCode + 10);
    EXPECT_EQ(font.glyph(40).Rows, Bar.Rows);
    // Glyph 11 follows a target directly and must still match an untouched font, which shows that
    // the second source went to 40 and not to the next position.
    EXPECT_EQ(font.glyph(11), fontOf({}).glyph(11));
}

TEST(PasteGlyphsTest, OneGlyphGoesOntoEveryTarget)
{
    FontDocument font = fontOf({});
    const std::array<GlyphRecord, 1> copied = {Dot};
    const std::array<int, 3> targets = {5, 6, 90};

    ASSERT_EQ(pasteGlyphs(font, copied, targets), true);
    for (const int target : targets) {
        EXPECT_EQ(font.glyph(target).Rows, Dot.Rows) << target;
        EXPECT_EQ(font.glyph(target).Width, Dot.Width) << target;
    }
    EXPECT_EQ(pasteGlyphs(font, copied, targets), false) << "pasting the same again changes nothing";
}

TEST(PasteGlyphsTest, AnotherCountIsRefusedAndChangesNothing)
{
    FontDocument font = fontOf({Bar, Dot, Cross});
    const FontDocument before = font;
    const std::array<GlyphRecord, 2> copied = {Cross, Bar};
    const std::array<int, 3> targets = {10, 11, 12};

    // Two glyphs for three targets are neither equal in number nor a single glyph for all. An
    // empty selection is refused too, and the copy taken beforehand shows that neither call left a
    // partial paste.
    EXPECT_FALSE(pasteGlyphs(font, copied, targets).has_value());
    EXPECT_FALSE(pasteGlyphs(font, std::span<const GlyphRecord>(), targets).has_value());
    EXPECT_EQ(font, before);
}

TEST(SwapGlyphsTest, ExchangesPixelsAndWidthsButNotCodes)
{
    FontDocument font = fontOf({Bar, Dot});

    EXPECT_TRUE(swapGlyphs(font, 0, 1));
    EXPECT_EQ(font.glyph(0).Rows, Dot.Rows);
    EXPECT_EQ(font.glyph(0).Width, Dot.Width);
    EXPECT_EQ(font.glyph(0).Code, FirstCode);
    EXPECT_EQ(font.glyph(1).Rows, Bar.Rows);
    EXPECT_EQ(font.glyph(1).Width, Bar.Width);
    EXPECT_EQ(font.glyph(1).Code, FirstCode + 1);
    // Swapping a glyph with itself reports no change.
    EXPECT_FALSE(swapGlyphs(font, 2, 2));
}

TEST(WidestWidthTest, IsTheLargestWidthOfTheGlyphsGivenWhateverTheirPixels)
{
    // Width 200 without a lit pixel must win over Bar's 2, so the answer comes from the stored
    // widths and not from the lit columns.
    const GlyphRecord wideAndEmpty = drawnGlyph({}, 200);
    EXPECT_EQ(widestWidth(std::array{Bar, Cross, Dot}), 4);
    EXPECT_EQ(widestWidth(std::array{Bar, wideAndEmpty}), 200);
    EXPECT_EQ(widestWidth(std::span<const GlyphRecord>()), 0);
}

} // namespace
