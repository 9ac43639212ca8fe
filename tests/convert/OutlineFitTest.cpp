// Scalable fonts fitted to the cell with the Russian map, held against the test's own rendering of
// the same characters with FreeType: every glyph whole (no pixel lost, the comma's tail below the
// baseline included), at the largest size that allows it; and the baseline moving glyphs as asked.

#include "FontImport.h"
#include "DebianFonts.h"
#include "ExpectedCell.h"
#include "MappedLine.h"
#include "Bytes.h"
#include "CraftedFonts.h"
#include "SampleFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <stdexcept>

namespace {

const std::string LiberationMono = "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";  // fonts-liberation
const std::string DejaVuSansMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";           // fonts-dejavu-core

// A character as FreeType renders it in monochrome: its lit pixels in rows from the baseline
// (negative above it) and columns from the origin, and its advance.
struct Rendering {
    std::vector<std::pair<int, int>> Pixels;
    int Advance = 0;
};

class OwnRendering {
public:
    OwnRendering(const std::string& path, int pixelSize)
    {
        if (FT_Init_FreeType(&library_) || FT_New_Face(library_, path.c_str(), 0, &face_)
            || FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)))
            throw std::runtime_error("FreeType cannot open " + path);
    }
    ~OwnRendering()
    {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    OwnRendering(const OwnRendering&) = delete;
    OwnRendering& operator=(const OwnRendering&) = delete;

    Rendering render(char32_t character) const
    {
        if (FT_Load_Char(face_, FT_ULong(character), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
            throw std::runtime_error("FreeType cannot render a character");
        const FT_GlyphSlot slot = face_->glyph;
        Rendering rendering;
        rendering.Advance = int(slot->advance.x / 64);
        for (unsigned y = 0; y < slot->bitmap.rows; ++y)
            for (unsigned x = 0; x < slot->bitmap.width; ++x)
                if (slot->bitmap.buffer[y * unsigned(slot->bitmap.pitch) + x / 8] & (0x80 >> (x % 8)))
                    rendering.Pixels.emplace_back(int(y) - slot->bitmap_top, slot->bitmap_left + int(x));
        return rendering;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// Whether every character's rendering at the size fits 16 columns and 16 rows at some baseline.
bool fitsSomeBaseline(const OwnRendering& font, const CharacterMap& map)
{
    int above = 0;
    int below = 0;
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
        for (const auto& [row, col] : font.render(map.character(code)).Pixels) {
            if (col < 0 || col >= GlyphColumns)
                return false;
            above = std::max(above, -row);
            below = std::max(below, row + 1);
        }
    }
    return above + below <= MaxFontHeight;
}

class OutlineFitTest : public ::testing::TestWithParam<std::string> {};

TEST_P(OutlineFitTest, EveryGlyphOfTheRussianMapIsWholeAtTheLargestSizeThatAllowsIt)
{
    SKIP_WITHOUT_FONT(GetParam());
    const Bytes bytes = fileBytes(GetParam());
    SourceOptions source;
    source.Map = shippedJcukenMap();
    PlacementOptions placement;

    const auto fitted = fitScalableSource(bytes, source, FontDocument{}, placement);
    ASSERT_TRUE(fitted) << fitted.error().message;
    source.PixelSize = fitted->PixelSize;
    source.Baseline = fitted->Baseline;
    placement.Height = fitted->Height;
    const auto imported = importFont(bytes, FontDocument{}, source, placement);
    ASSERT_TRUE(imported) << imported.error().message;

    EXPECT_TRUE(imported->Notes.empty()) << describeNote(imported->Notes.front());
    EXPECT_EQ(imported->Font.FontHeight(), fitted->Height);
    const OwnRendering font(GetParam(), fitted->PixelSize);
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
        Rendering rendering = font.render(source.Map.character(code));
        for (auto& pixel : rendering.Pixels)
            pixel.first += fitted->Baseline;
        const ExpectedCell cell = expectedCell(rendering.Pixels, rendering.Advance, fitted->Height);
        EXPECT_FALSE(cell.Outside) << "slot " << code << " lost a pixel";
        EXPECT_TRUE(sameGlyph(imported->Font.glyph(code - FirstCode), cell.Record)) << "slot " << code;
    }
    // The comma, on the key of '?', keeps its tail below the baseline.
    const GlyphRecord& comma = imported->Font.glyph('?' - FirstCode);
    int lowest = -1;
    for (int row = 0; row < MaxFontHeight; ++row)
        if (comma.Rows[std::size_t(row)] != 0)
            lowest = row;
    EXPECT_GE(lowest, fitted->Baseline) << "the comma ends above the baseline";
    // One size larger, the test's own rendering fits at no baseline.
    if (fitted->PixelSize < 16) {
        EXPECT_FALSE(fitsSomeBaseline(OwnRendering(GetParam(), fitted->PixelSize + 1), source.Map));
    }
}

INSTANTIATE_TEST_SUITE_P(DebianFonts, OutlineFitTest, ::testing::Values(LiberationMono, DejaVuSansMono),
                         [](const auto& info) { return info.param == LiberationMono ? "LiberationMono" : "DejaVuSansMono"; });

TEST(OutlineFitTest, AGivenHeightAndBaselineAreKeptAndTheSizeShrinksToThem)
{
    SKIP_WITHOUT_FONT(DejaVuSansMono);
    const Bytes bytes = fileBytes(DejaVuSansMono);
    SourceOptions source;
    source.Map = shippedJcukenMap();
    source.Baseline = 10;
    PlacementOptions placement;
    placement.Height = 13;

    const auto fitted = fitScalableSource(bytes, source, FontDocument{}, placement);

    ASSERT_TRUE(fitted) << fitted.error().message;
    EXPECT_EQ(fitted->Baseline, 10);
    EXPECT_EQ(fitted->Height, 13);
    EXPECT_LT(fitted->PixelSize, 14);
}

TEST(OutlineFitTest, ABitmapFontIsNotFittedAndAGlyphNoSizeMendsIsNamed)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    const auto bitmap = fitScalableSource(fileBytes(debianfonts::Terminus16), SourceOptions{}, FontDocument{},
                                          PlacementOptions{});
    ASSERT_FALSE(bitmap);
    EXPECT_EQ(bitmap.error().message, "is not a scalable font, whose size could be chosen to fit");

    // Squares of 30000 font units at 16 a pixel per em are larger than the cell at every size.
    SourceOptions source;
    source.PixelSize = 12;
    PlacementOptions onlyA;
    onlyA.Codes = std::set<int>{'A'};
    const auto fitted = fitScalableSource(craftedTrueType(16, 30000, 12, 4), source, FontDocument{}, onlyA);
    ASSERT_FALSE(fitted);
    EXPECT_EQ(fitted.error().message, "fits at no size from 12 down: at size 1, glyph 65 'A': its outline of 1875 x 1875 "
                                      "pixels reaches far outside the cell");
}

// Terminus, a bitmap font, moved by its baseline: one row higher, each glyph is its own one row up.
TEST(BaselineTest, ABaselineOneRowHigherMovesEveryGlyphUpByOneRow)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    const Bytes bytes = fileBytes(debianfonts::Terminus16);
    PlacementOptions placement;
    placement.Height = 16;
    const auto asItIs = importFont(bytes, FontDocument{}, SourceOptions{}, placement);
    SourceOptions higher;
    higher.Baseline = 11;  // Terminus 16's ascent is 12
    const auto moved = importFont(bytes, FontDocument{}, higher, placement);
    ASSERT_TRUE(asItIs && moved);

    int compared = 0;
    for (int i = 0; i < GlyphCount; ++i) {
        const GlyphRecord& before = asItIs->Font.glyph(i);
        const bool refused = std::any_of(moved->Notes.begin(), moved->Notes.end(),
                                         [i](const GlyphNote& note) { return note.Code == FirstCode + i; });
        EXPECT_EQ(refused, before.Rows[0] != 0) << "glyph " << FirstCode + i << ": only a glyph lit in the top row is refused";
        if (refused)
            continue;
        for (int row = 0; row + 1 < MaxFontHeight; ++row)
            EXPECT_EQ(moved->Font.glyph(i).Rows[std::size_t(row)], before.Rows[std::size_t(row + 1)]) << FirstCode + i;
        ++compared;
    }
    EXPECT_GT(compared, 80);
    // Without a height given, the font is its baseline and descent high.
    SourceOptions deeper;
    deeper.Baseline = 14;
    const auto tall = importFont(bytes, FontDocument{}, deeper, PlacementOptions{});
    ASSERT_FALSE(tall);
    EXPECT_EQ(tall.error().message, "is 18 pixels high (baseline 14 + descent 4), more than the 16 rows a glyph holds: "
                                    "choose a smaller size or a height");
}

// The sample a canvas traces over is the glyph an import of that character places, in 16 rows.
TEST(SampleGlyphTest, IsTheGlyphTheImportPlacesForTheCharacterAndNothingForOneTheSourceLacks)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    const Bytes bytes = fileBytes(debianfonts::Terminus16);
    SourceOptions source;
    source.Map.assign('A', U'Ж');
    PlacementOptions placement;
    placement.Height = 16;
    const auto imported = importFont(bytes, FontDocument{}, source, placement);
    ASSERT_TRUE(imported);
    auto sample = readImportSource(bytes, SourceOptions{});
    ASSERT_TRUE(sample);

    const auto zhe = sampleGlyph(*sample, U'Ж');

    ASSERT_TRUE(zhe);
    EXPECT_EQ(zhe->Rows, imported->Font.glyph('A' - FirstCode).Rows);
    EXPECT_NE(zhe->Rows, GlyphRecord{}.Rows);
    EXPECT_FALSE(sampleGlyph(*sample, U'\U0001F600'));
    // A source of squares far larger than the cell gives what lands in it, its box read first.
    auto huge = readImportSource(craftedTrueType(16, 30000, 12, 4), SourceOptions{});
    ASSERT_TRUE(huge);
    const auto square = sampleGlyph(*huge, U'A');
    ASSERT_TRUE(square);
    EXPECT_EQ(square->Rows[0], 0xFFFFu);
    EXPECT_EQ(square->Rows[15], 0u);
}

} // namespace
