// DejaVu Sans rendered in monochrome, held against the test's own rendering of the same glyphs
// with FreeType: the bitmap FreeType gives, placed by its own offsets below the ascent line.

#include "FontImport.h"
#include "ExpectedCell.h"
#include "DebianFonts.h"
#include "Bytes.h"
#include "SampleFonts.h"
#include "Succeeded.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>

namespace {

// The reference a glyph of the import is held against, keyed by character code. Rows count down
// from the ascent line, so row 0 is the top row of the cell and a pixel above that line has a
// negative row; columns count from the glyph's origin, so a pixel left of it has a negative
// column. Descent is kept positive.
struct Rendered {
    int Ascent = 0;
    int Descent = 0;
    std::map<int, std::pair<std::vector<std::pair<int, int>>, int>> Glyphs;  // pixels (row, col), advance
};

// Throws when FreeType fails, so that a font it cannot open or a glyph it cannot render ends the
// test instead of leaving a reference with holes to compare against.
Rendered renderAscii(const std::string& path, int pixelSize)
{
    Rendered rendered;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // FreeType returns zero for success, so the chain stops at the first call that fails. A width
    // of 0 means the same size as the height.
    if (FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)))
        throw std::runtime_error("FreeType cannot open " + path);
    // Size metrics are in 64ths of a pixel, and adding 63 before the division rounds up to whole
    // rows: 1901 of 2048 units at 12 pixels is about 11.1, which gives 12. A value that is whole
    // already stays as it is.
    rendered.Ascent = int((face->size->metrics.ascender + 63) / 64);
    // The descender is negative below the baseline, hence the sign: about 2.8 pixels at size 12
    // give 3 rows.
    rendered.Descent = int((-face->size->metrics.descender + 63) / 64);
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
        if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
            throw std::runtime_error("FreeType cannot render " + std::to_string(code));
        // The slot belongs to the face and the next FT_Load_Char overwrites it, so the pixels are
        // copied out within this pass.
        const FT_GlyphSlot slot = face->glyph;
        // The lookup creates the entry, so a glyph without ink is still recorded with its advance.
        auto& [pixels, advance] = rendered.Glyphs[code];
        advance = int(slot->advance.x / 64);
        for (unsigned y = 0; y < slot->bitmap.rows; ++y) {
            for (unsigned x = 0; x < slot->bitmap.width; ++x) {
                // One bit per pixel, the leftmost in the highest bit, with rows pitch bytes apart:
                // x = 10 is read from byte 1 with the mask 0x20.
                if (slot->bitmap.buffer[y * unsigned(slot->bitmap.pitch) + x / 8] & (0x80 >> (x % 8)))
                    pixels.emplace_back(rendered.Ascent - slot->bitmap_top + int(y), slot->bitmap_left + int(x));
            }
        }
    }
    // The face goes first, because it belongs to the library.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return rendered;
}

// Without a height the import takes ascent plus descent as the height of the font; with one, the
// glyphs have to fit into that many rows.
struct TrueTypeCase {
    const char* name;
    int pixelSize;
    std::optional<int> height;
    bool crop;
    int expectedHeight;
};

void PrintTo(const TrueTypeCase& param, std::ostream* out)
{
    *out << param.name;
}

class TrueTypeImportTest : public ::testing::TestWithParam<TrueTypeCase> {};

// Every glyph matches the rendering inside the cell; exactly the glyphs with pixels outside it
// are cropped (with crop) or refused and left empty (without).
TEST_P(TrueTypeImportTest, GlyphsMatchFreeTypesRenderingAndOnlyThoseThatOverflowAreNoted)
{
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    const TrueTypeCase& param = GetParam();
    const Rendered rendered = renderAscii(debianfonts::DejaVuSans, param.pixelSize);
    SourceOptions source;
    PlacementOptions options;
    source.PixelSize = param.pixelSize;
    options.Height = param.height;
    options.Crop = param.crop;
    const ImportResult result = succeeded(importFont(fileBytes(debianfonts::DejaVuSans), FontDocument{}, source, options));

    ASSERT_EQ(result.Font.FontHeight(), param.expectedHeight);
    std::set<int> overflowing;
    for (const auto& [code, glyph] : rendered.Glyphs) {
        const ExpectedCell cell = expectedCell(glyph.first, glyph.second, result.Font.FontHeight());
        if (cell.Outside)
            overflowing.insert(code);
        // A refused glyph leaves its slot as it was in the empty starting font, so a default
        // record is expected there.
        const GlyphRecord expected = cell.Outside && !param.crop ? GlyphRecord{} : cell.Record;
        EXPECT_TRUE(sameGlyph(result.Font.glyph(code - FirstCode), expected)) << "code " << code;
    }
    std::set<int> noted;
    for (const GlyphNote& note : result.Notes) {
        noted.insert(note.Code);
        EXPECT_EQ(note.Kind, param.crop ? GlyphNoteKind::Cropped : GlyphNoteKind::Refused) << describeNote(note);
    }
    // Without this, a size at which nothing overflows would compare two empty sets and prove
    // nothing about the notes.
    EXPECT_FALSE(overflowing.empty());
    // Comparing whole sets catches both a glyph that overflows without a note and a note for a
    // glyph that fits.
    EXPECT_EQ(noted, overflowing);
}

// DejaVu Sans: ascender 1901 and descender 483 of 2048 units, so 12 + 3 rows at 12 pixels and
// 15 + 4 at 16, which needs a height of 16 given.
INSTANTIATE_TEST_SUITE_P(DejaVuSans, TrueTypeImportTest,
                         ::testing::Values(TrueTypeCase{"At12Cropped", 12, std::nullopt, true, 15},
                                           TrueTypeCase{"At12Refused", 12, std::nullopt, false, 15},
                                           TrueTypeCase{"At16Height16Cropped", 16, 16, true, 16},
                                           TrueTypeCase{"At16Height16Refused", 16, 16, false, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no height given, 16 pixels need 15 + 4 = 19 rows. The whole import fails here, unlike a
// single glyph that does not fit, which only earns a note.
TEST(TrueTypeHeightTest, AFontTallerThanSixteenRowsIsRefusedWithItsAscentAndDescent)
{
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    SourceOptions source;
    PlacementOptions options;
    source.PixelSize = 16;
    const FontDocument start = gameLikeFont(8, 3);
    const Result<ImportResult> result = importFont(fileBytes(debianfonts::DejaVuSans), start, source, options);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, "is 19 pixels high (ascent 15 + descent 4), more than the 16 rows a glyph holds: "
                              "choose a smaller size or a height");
}

TEST(TrueTypeHeightTest, AGlyphLeftOfItsOriginIsRefusedByCodeAndCharacter)
{
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    SourceOptions source;
    PlacementOptions options;
    source.PixelSize = 12;
    const ImportResult result = succeeded(importFont(fileBytes(debianfonts::DejaVuSans), FontDocument{}, source, options));

    ASSERT_EQ(result.Notes.size(), 1u);
    EXPECT_EQ(describeNote(result.Notes[0]), "glyph 74 'J': pixels left of its origin");
}

} // namespace
