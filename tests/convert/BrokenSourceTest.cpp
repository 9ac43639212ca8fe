// Sources told by their content, and broken ones refused cleanly with the start font untouched.

#include "BdfExport.h"
#include "FileKind.h"
#include "FontImport.h"
#include "PngSheet.h"
#include "TextForm.h"
#include "FontFormat.h"
#include "DebianFonts.h"
#include "CraftedFonts.h"
#include "Bytes.h"
#include "SampleFonts.h"
#include "WindowsFontFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>

namespace {

// One source and what must come of it. The bytes are held as a function because the list is made
// when the tests are registered, before a test can skip itself for a font that is not installed.
struct SourceCase {
    const char* name;
    std::function<Bytes()> bytes;
    // What the content is taken for, which a broken source may still show: the shortened .fon
    // keeps its kind and fails only when FreeType reads it, while the shortened .fnt is no longer
    // recognised at all.
    FileKind kind;
    std::string error;  // empty: the source is good
};

// GoogleTest finds this by argument lookup and prints the name in its messages; otherwise it would
// dump the raw bytes of the struct.
void PrintTo(const SourceCase& param, std::ostream* out)
{
    *out << param.name;
}

const std::vector<SourceCase>& sourceCases()
{
    // Each shortened source is cut from the same kind of bytes as a good one above it, so only the
    // missing end can account for the error. The messages are compared whole, including the parts
    // that come from FreeType and the PNG reader.
    static const std::vector<SourceCase> cases{
        {"GzippedPcf", [] { return fileBytes(debianfonts::Fixed9x15); }, FileKind::Gzip, ""},
        {"Pcf", [] { return gunzipped(fileBytes(debianfonts::Fixed9x15)); }, FileKind::Pcf, ""},
        {"TrueType", [] { return fileBytes(debianfonts::DejaVuSans); }, FileKind::Sfnt, ""},
        {"Bdf", [] { return exportBdf(gameLikeFont(8, 0), {}).value(); }, FileKind::Bdf, ""},
        {"PngSheet", [] { return exportPngSheet(gameLikeFont(8, 0), 1).value(); }, FileKind::Png, ""},
        {"TextForm", [] { return textBytes(writeTextForm(gameLikeFont(8, 3))); }, FileKind::TextForm, ""},
        {"GameFont", [] { return writeFont(gameLikeFont(8, 3)); }, FileKind::GameFont, ""},
        {"WindowsFnt", [] { return windowsFnt(FntFace{}); }, FileKind::WindowsFnt, ""},
        {"WindowsFon", [] { return windowsFon({FntFace{}, FntFace{}}); }, FileKind::WindowsFonts, ""},
        {"TruncatedWindowsFnt", [] { return firstBytes(windowsFnt(FntFace{}), 60); }, FileKind::Unknown,
         "is not a font this program reads (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt, a PNG sheet, the text "
         "form or a game font)"},
        {"TruncatedWindowsFon", [] { return firstBytes(windowsFon({FntFace{}, FntFace{}}), 3000); }, FileKind::WindowsFonts,
         "is not a font FreeType can read: unknown file format"},
        {"TruncatedGzippedPcf", [] { return firstBytes(fileBytes(debianfonts::Fixed9x15), 3000); }, FileKind::Gzip,
         "is not a font FreeType can read: unknown file format"},
        {"TruncatedPcf", [] { return firstBytes(gunzipped(fileBytes(debianfonts::Fixed9x15)), 20000); }, FileKind::Pcf,
         "is not a font FreeType can read: unknown file format"},
        {"TruncatedTrueType", [] { return firstBytes(fileBytes(debianfonts::DejaVuSans), 30000); }, FileKind::Sfnt,
         "is not a font FreeType can read: unknown file format"},
        {"TruncatedBdf", [] { return firstBytes(exportBdf(gameLikeFont(8, 0), {}).value(), 2000); }, FileKind::Bdf,
         "is not a font FreeType can read: Font glyphs corrupted or missing fields"},
        {"TruncatedPng", [] { return firstBytes(exportPngSheet(gameLikeFont(8, 0), 1).value(), 100); }, FileKind::Png,
         "cannot be read as a PNG image: read beyond end of data"},
        {"TruncatedTextForm", [] { return firstBytes(textBytes(writeTextForm(gameLikeFont(8, 3))), 500); },
         FileKind::TextForm, "line 32: expected a row of 16 '#' or '.' for glyph 35"},
        {"TruncatedGameFont", [] { return firstBytes(writeFont(gameLikeFont(8, 0)), 1000); }, FileKind::Unknown,
         "is not a font this program reads (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt, a PNG sheet, the text form or a game font)"},
        {"Empty", [] { return Bytes{}; }, FileKind::Unknown,
         "is not a font this program reads (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt, a PNG sheet, the text form or a game font)"},
    };
    return cases;
}

class SourceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceTest, IsToldByItsContentAndABrokenOneIsRefused)
{
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    // Built only after the skips, since several cases read an installed font file here.
    const Bytes bytes = GetParam().bytes();
    const FontDocument start = gameLikeFont(6, 4);
    SourceOptions source;
    PlacementOptions options;
    source.PixelSize = 8;
    options.Crop = true;
    const Result<ImportResult> result = importFont(bytes, start, source, options);

    // Asked separately from the import, so the kind is checked for refused sources as well.
    EXPECT_EQ(detectFileKind(bytes), GetParam().kind);
    // A successful import counts as an empty message, which lets one comparison cover both
    // outcomes and shows the unexpected text when it fails.
    EXPECT_EQ(result ? std::string() : result.error().message, GetParam().error);
}

// The case name becomes part of the test name, so it must be unique and consist of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Sources, SourceTest, ::testing::ValuesIn(sourceCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes changed at random all over a real font: whatever FreeType makes of them, the import
// ends with a font or an error, and never reads outside what it was given (the sanitizer build
// of these tests watches that).
TEST(DamagedSourceTest, RandomlyDamagedFontsGiveAResultOrAnError)
{
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    FntFace lettered;
    // The rows are 9 and 12 pixels wide, so neither fills whole bytes and each row needs a second
    // one.
    lettered.Glyphs = {FntGlyph{'A', 9, {"#.#.#.#.#", ".#.#.#.#."}}, FntGlyph{0xC6, 12, {"############"}}};
    std::vector<FntFace> faces{lettered, lettered};
    // Only the copy in the list changes; lettered keeps its own Version for the plain .fnt below,
    // and the .fon carries one face of each setting.
    faces[1].Version = 0x200;
    const std::vector<Bytes> originals{fileBytes(debianfonts::DejaVuSans), gunzipped(fileBytes(debianfonts::Fixed9x15)),
                                       windowsFon(faces), windowsFnt(lettered)};
    // A fixed seed gives the same damage on every run, so a failure can be repeated. All originals
    // draw from this one generator: adding a font or changing the counts alters the damage of
    // everything after it.
    std::mt19937 random(12);
    for (const Bytes& original : originals) {
        for (int round = 0; round < 20; ++round) {
            // Each round starts from the intact font, so damage does not pile up.
            Bytes damaged = original;
            // At most 40 bytes change, as an offset can be drawn twice. Offsets stay within the
            // first 4096 bytes, or within the whole source if it is shorter, which keeps the hits
            // near the start even in a large font.
            for (int k = 0; k < 40; ++k)
                damaged[random() % std::min<std::size_t>(damaged.size(), 4096)] = std::uint8_t(random());
            const SourceOptions source;
            PlacementOptions options;
            options.Crop = true;
            options.Height = 16;
            const Result<ImportResult> result = importFont(damaged, FontDocument{}, source, options);
            // Either outcome is accepted, since it depends on the damage, but a font that does
            // come back must have the requested height of 16.
            EXPECT_TRUE(!result || result->Font.FontHeight() == 16);
        }
    }
}

} // namespace
