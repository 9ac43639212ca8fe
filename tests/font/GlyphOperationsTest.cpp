/*
 * Checks the editing methods of FontDocument, mostly on the glyph of the letter A in a font whose
 * other glyphs carry a marker row. The table-driven test builds a starting document and an
 * expected one from drawings, runs the operation on the first and requires the two to match as
 * whole documents, so a stray change to a neighbour, a width, a code or the trailer fails it. The
 * later tests cover copying between glyphs and the setters, whose return value must tell whether
 * anything changed.
 */
#include "FontDocument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Glyphs are indexed from FirstCode, so the subtraction turns a character into its position in the
// table.
constexpr int Glyph = 'A' - FirstCode;

// Rows drawn as text, '#' lit, from the top; rows not drawn are off.
std::array<std::uint32_t, GlyphRowSlots> picture(const std::vector<std::string>& lines)
{
    std::array<std::uint32_t, GlyphRowSlots> rows{};
    // Column 0 is bit 15 and column 15 is bit 0, so "##" becomes 0x8000 | 0x4000 = 0xC000. The
    // line number indexes the array directly, so a drawing may have at most GlyphRowSlots lines.
    for (std::size_t row = 0; row < lines.size(); ++row)
        for (std::size_t col = 0; col < lines[row].size(); ++col)
            if (lines[row][col] == '#')
                rows[row] |= 0x8000u >> col;
    return rows;
}

// One width and one height serve both drawings, so an operation that altered either would fail the
// comparison of documents.
struct OperationCase {
    std::string name;
    int width;
    int height;
    std::vector<std::string> before;
    std::function<bool(FontDocument&)> operation;
    std::vector<std::string> after;
};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

FontDocument documentWith(int width, int height, const std::vector<std::string>& lines)
{
    FontDocument document;
    GlyphTable table{};
    for (int i = 0; i < GlyphCount; ++i) {
        table[std::size_t(i)].Code = std::uint16_t(FirstCode + i);
        table[std::size_t(i)].Rows[0] = 0x1234;  // the neighbours, which no operation may touch
    }
    table[Glyph].Width = std::uint8_t(width);
    // This replaces the whole row array, so the marker row set in the loop does not stay in the
    // glyph under test.
    table[Glyph].Rows = picture(lines);
    // The single trailer byte lets a comparison of documents notice a lost or altered trailer.
    document.replaceFont(table, std::uint8_t(height), {0x42});
    return document;
}

class GlyphOperationTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(GlyphOperationTest, ChangesOnlyTheGlyphsPixelsAsDrawn)
{
    const OperationCase& c = GetParam();
    FontDocument document = documentWith(c.width, c.height, c.before);
    FontDocument expected = documentWith(c.width, c.height, c.after);

    // The drawings are compared as text, so a case that expects no change must write both alike:
    // {} against {""} would count as a change although the pixels are equal.
    EXPECT_EQ(c.operation(document), c.before != c.after);
    EXPECT_EQ(document.glyph(Glyph).Rows, expected.glyph(Glyph).Rows);
    EXPECT_EQ(document, expected);
}

const std::vector<std::string> Corner = {
    "#...............",
    "##..............",
    "................",
};
const std::string Full = "################";

// The cases fix how far each operation reaches. Clear and the shifts work on all sixteen rows and
// columns, whatever the width and height. Invert stays within both: at width 4, "#..#.#" becomes
// ".##..#", with columns 4 and 5 untouched. A horizontal flip stays within the width: at width 3,
// "#.....#" becomes "..#...#", column 0 going to column 2 while column 6 stays. A vertical flip
// exchanges only rows above the height, so at height 2 the third row keeps its place.
INSTANTIATE_TEST_SUITE_P(
    Operations, GlyphOperationTest,
    ::testing::Values(
        OperationCase{"ClearLeavesNothing", 5, 3, {"#####", ".#..#", Full, "", "", "", "", "", "", "", "", "", "", "", "", Full},
                      [](FontDocument& d) { return d.clearGlyph(Glyph); }, {}},
        OperationCase{"ClearOfAnEmptyGlyphChangesNothing", 5, 3, {}, [](FontDocument& d) { return d.clearGlyph(Glyph); }, {}},
        OperationCase{"InvertWithinWidthAndHeight", 4, 2, {"#..#.#", "....#"},
                      [](FontDocument& d) { return d.invertGlyph(Glyph); }, {".##..#", "#####"}},
        OperationCase{"InvertOfAWideGlyphCoversSixteenColumns", 40, 1, {"#"},
                      [](FontDocument& d) { return d.invertGlyph(Glyph); }, {".###############"}},
        OperationCase{"InvertWithZeroWidthChangesNothing", 0, 4, {"#"},
                      [](FontDocument& d) { return d.invertGlyph(Glyph); }, {"#"}},
        OperationCase{"ShiftUpLosesTheTopRow", 8, 3, {"#", ".#", "..#"},
                      [](FontDocument& d) { return d.shiftGlyph(Glyph, ShiftDirection::Up); }, {".#", "..#"}},
        OperationCase{"ShiftDownLosesTheSixteenthRow", 8, 3,
                      {"#", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "...#"},
                      [](FontDocument& d) { return d.shiftGlyph(Glyph, ShiftDirection::Down); }, {"", "#"}},
        OperationCase{"ShiftLeftLosesColumnZero", 8, 3, {"#..#", Full},
                      [](FontDocument& d) { return d.shiftGlyph(Glyph, ShiftDirection::Left); },
                      {"..#", "###############."}},
        OperationCase{"ShiftRightLosesColumnFifteen", 8, 3, {"#..#", Full},
                      [](FontDocument& d) { return d.shiftGlyph(Glyph, ShiftDirection::Right); },
                      {".#..#", ".###############"}},
        OperationCase{"FlipHorizontallyWithinTheWidth", 3, 3, {"#.....#", "##"},
                      [](FontDocument& d) { return d.flipGlyphHorizontally(Glyph); }, {"..#...#", ".##"}},
        OperationCase{"FlipHorizontallyOfAFullWidthGlyph", 16, 1, {"#......#.......#"},
                      [](FontDocument& d) { return d.flipGlyphHorizontally(Glyph); }, {"#.......#......#"}},
        OperationCase{"FlipVerticallyWithinTheHeight", 8, 3, Corner,
                      [](FontDocument& d) { return d.flipGlyphVertically(Glyph); }, {"", "##", "#"}},
        OperationCase{"FlipVerticallyLeavesRowsBelowTheHeight", 8, 2, {"#", "", "##"},
                      [](FontDocument& d) { return d.flipGlyphVertically(Glyph); }, {"", "#", "##"}}));

TEST(GlyphCopyTest, CopiesPixelsAndWidthButKeepsTheCode)
{
    FontDocument document = documentWith(7, 8, Corner);
    const int target = 'B' - FirstCode;

    EXPECT_TRUE(document.copyGlyph(Glyph, target));
    EXPECT_EQ(document.glyph(target).Rows, document.glyph(Glyph).Rows);
    EXPECT_EQ(document.glyph(target).Width, 7);
    EXPECT_EQ(document.glyph(target).Code, 'B');
    // Pixels and width already match after the first copy, so repeating it must report no change.
    EXPECT_FALSE(document.copyGlyph(Glyph, target));
}

TEST(GlyphDoorTest, EachChangeSaysWhetherItChangedAnything)
{
    FontDocument document = documentWith(7, 8, {});
    // Columns 0 and 15 are the two ends of the row. Lighting both goes from 0x8000 to 0x8001, and
    // clearing column 0 leaves 0x0001, so each call must alter its own bit only.
    EXPECT_TRUE(document.setPixel(Glyph, 2, 0, true));
    EXPECT_FALSE(document.setPixel(Glyph, 2, 0, true));
    EXPECT_EQ(document.glyph(Glyph).Rows[2], 0x8000u);
    EXPECT_TRUE(document.setPixel(Glyph, 2, 15, true));
    EXPECT_EQ(document.glyph(Glyph).Rows[2], 0x8001u);
    EXPECT_TRUE(document.pixel(Glyph, 2, 15));
    EXPECT_TRUE(document.setPixel(Glyph, 2, 0, false));
    EXPECT_EQ(document.glyph(Glyph).Rows[2], 0x0001u);

    // The document was built with width 7 and height 8, so setting those values again must return
    // false.
    EXPECT_FALSE(document.setWidth(Glyph, 7));
    EXPECT_TRUE(document.setWidth(Glyph, 0));
    EXPECT_FALSE(document.setHeight(8));
    EXPECT_TRUE(document.setHeight(16));
    EXPECT_EQ(document.FontHeight(), 16);
}

} // namespace
