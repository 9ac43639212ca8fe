// Export then import gives back the same file: the text form on its own, BDF through FreeType,
// and the PNG sheet into the font it came from.

#include "BdfExport.h"
#include "FontImport.h"
#include "PngSheet.h"
#include "TextForm.h"
#include "FontFormat.h"
#include "SampleFonts.h"
#include "Succeeded.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

// One export, and where its import goes: into an empty font, or into the font it came from
// (a PNG sheet has no widths, a BDF font no trailer, so those come from there).
struct RoundTripCase {
    const char* name;
    int height;
    // The number of trailer bytes in the sample font. It is 0 in the BDF cases that import into an
    // empty font, since nothing could bring a trailer back there.
    std::size_t trailer;
    // A std::function, so that both a plain function such as textForm and the closures from bdf()
    // and pngSheet() fit.
    std::function<ExportOutput(const FontDocument&)> exported;
    bool intoItsFont;
};

void PrintTo(const RoundTripCase& param, std::ostream* out)
{
    *out << param.name;
}

// Gives the text form the signature of the other exports. The characters are copied byte by byte,
// and the result is a success whatever the font.
ExportOutput textForm(const FontDocument& font)
{
    const std::string text = writeTextForm(font);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Returns an export with its baseline fixed in advance. The baseline is captured by value because
// the closure is called long after this function has returned; nullopt leaves the choice to
// exportBdf().
std::function<ExportOutput(const FontDocument&)> bdf(std::optional<int> baseline)
{
    return [baseline](const FontDocument& font) { return exportBdf(font, {CharacterMap{}, baseline, "Sample"}); };
}

// The same for a sheet, with the scale fixed in advance.
std::function<ExportOutput(const FontDocument&)> pngSheet(int scale)
{
    return [scale](const FontDocument& font) { return exportPngSheet(font, scale); };
}

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// Every format at the heights and trailers that matter; the BDF font read back by FreeType at
// every baseline, glyphs 255 wide included.
TEST_P(RoundTripTest, ImportOfTheExportGivesBackTheIdenticalFile)
{
    // The sample font is both the thing exported and, for the cases that need it, the font
    // imported into.
    const FontDocument font = gameLikeFont(GetParam().height, GetParam().trailer);
    const std::vector<std::uint8_t> exported = succeeded(GetParam().exported(font));
    PlacementOptions options;
    options.IntoStart = GetParam().intoItsFont;
    // Only the bytes are passed and no format is named, so importFont() has to recognise each
    // format by its content.
    const ImportResult result = succeeded(importFont(exported, GetParam().intoItsFont ? font : FontDocument{}, {}, options));

    EXPECT_TRUE(result.Notes.empty()) << describeNote(result.Notes.front());
    // Comparing the written files covers height, widths, pixels and trailer in one check.
    EXPECT_EQ(writeFont(result.Font), writeFont(font));
}

// The text form starts at height 0, BDF at 1, because exportBdf() refuses a font without rows.
// Baseline 0 puts all rows below the baseline, and the sheet is tried at scale 3 as well, where
// each font pixel has to be read back from a block of 3 x 3.
INSTANTIATE_TEST_SUITE_P(
    Formats, RoundTripTest,
    ::testing::Values(RoundTripCase{"TextFormNoRows", 0, 7, textForm, false},
                      RoundTripCase{"TextFormOneRow", 1, 0, textForm, false},
                      RoundTripCase{"TextFormEightRows", 8, 31, textForm, false},
                      RoundTripCase{"TextFormFifteenRows", 15, 33, textForm, false},
                      RoundTripCase{"TextFormSixteenRowsAndAFullSizeTrailer", 16, 8193, textForm, false},
                      RoundTripCase{"BdfHeight1", 1, 0, bdf(std::nullopt), false},
                      RoundTripCase{"BdfHeight15", 15, 0, bdf(std::nullopt), false},
                      RoundTripCase{"BdfHeight16Baseline12", 16, 0, bdf(12), false},
                      RoundTripCase{"BdfHeight8Baseline0", 8, 0, bdf(0), false},
                      RoundTripCase{"BdfIntoItsFontTheTrailerComesBackToo", 13, 500, bdf(std::nullopt), true},
                      RoundTripCase{"PngSheetScale1IntoItsFont", 14, 40, pngSheet(1), true},
                      RoundTripCase{"PngSheetScale3IntoItsFont", 14, 40, pngSheet(3), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Height 12 with baseline 9 gives an ascent of 9 and a descent of 12 - 9 = 3, which is also the -3
// of the bounding box.
TEST(BdfExportTest, AMappedSlotIsEncodedAsItsCharacterAndTheMetricsFollowTheBaseline)
{
    CharacterMap map;
    map.assign(65, U'Ж');
    const ExportOutput bdf = exportBdf(gameLikeFont(12, 0), {map, 9, "Sample"});
    const std::string text(bdf->begin(), bdf->end());

    // Ж is U+0416, which is 1046 in decimal: the name uses the hexadecimal form, ENCODING the
    // decimal one.
    EXPECT_NE(text.find("STARTCHAR uni0416\nENCODING 1046\n"), std::string::npos);
    // The slot's own code must not appear as well. The line end in the search keeps longer numbers
    // that begin with 65 from matching.
    EXPECT_EQ(text.find("ENCODING 65\n"), std::string::npos);
    EXPECT_NE(text.find("FONT_ASCENT 9\nFONT_DESCENT 3\n"), std::string::npos);
    EXPECT_NE(text.find("FONTBOUNDINGBOX 16 12 0 -3\n"), std::string::npos);
}

TEST(BdfExportTest, RefusesWhatCannotBeABdfFont)
{
    CharacterMap twice;
    // Slot 65 is not mapped and keeps its own 'A', so this single entry is enough to give the
    // character to two slots.
    twice.assign(66, U'A');
    EXPECT_EQ(exportBdf(gameLikeFont(0, 0), {}).error().message, "has height 0: a BDF font needs at least one row");
    // The bound is the height itself: 8 would still be allowed, 9 is the first value that is not.
    EXPECT_EQ(exportBdf(gameLikeFont(8, 0), {CharacterMap{}, 9, "x"}).error().message, "a baseline of 9 is not from 0 to the height 8");
    EXPECT_EQ(exportBdf(gameLikeFont(8, 0), {twice, std::nullopt, "x"}).error().message,
              "the map gives one character to two slots: U+0041 is given to both slot 65 and slot 66");
}

// A sheet holds no widths, so without a font to take them from they are derived from the ink. Ink
// up to column 7 ends at edge 8, and one more gives 9; column 0 gives 2; a glyph without ink gets
// 0.
TEST(PngSheetTest, WithoutAFontTheWidthIsTheInksRightEdgePlusOne)
{
    GlyphTable table{};
    // The highest bit is column 0, so column 7 is 0x8000 shifted right by 7.
    table['A' - FirstCode].Rows[0] = 0x0100;  // column 7
    table['B' - FirstCode].Rows[3] = 0x8000;  // column 0
    FontDocument font;
    font.replaceFont(table, 4, {});
    const ImportResult result = succeeded(importFont(succeeded(exportPngSheet(font, 2)), FontDocument{}, {}, {}));

    EXPECT_EQ(result.Font.FontHeight(), 4);
    EXPECT_EQ(result.Font.glyph('A' - FirstCode).Width, 9);
    EXPECT_EQ(result.Font.glyph('B' - FirstCode).Width, 2);
    EXPECT_EQ(result.Font.glyph('C' - FirstCode).Width, 0);
    EXPECT_EQ(result.Font.glyph('A' - FirstCode).Rows, table['A' - FirstCode].Rows);
}

// The sheet's pixel layout, read back by Qt's own PNG reader: the glyph of code c at column
// c mod 16 and row c / 16 - 2, every pixel scale x scale, black on white.
TEST(PngSheetTest, TheGlyphOfACodeLiesInItsChartCell)
{
    // Only two pixels are set in the whole font, one near the start of the chart and one in its
    // last row, so a wrong offset in either direction moves a pixel.
    GlyphTable table{};
    table['A' - FirstCode].Rows[1] = 0x4000;  // column 1, row 1 of 'A': chart column 1, chart row 2
    table['~' - FirstCode].Rows[2] = 0x0001;  // column 15, row 2 of '~': chart column 14, chart row 5
    FontDocument font;
    font.replaceFont(table, 3, {});
    const std::vector<std::uint8_t> png = succeeded(exportPngSheet(font, 2));
    const QImage image = QImage::fromData(QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size())));

    // 16 cells of 16 pixels at scale 2 make 512, and 6 chart rows of 3 pixels at scale 2 make 36.
    ASSERT_EQ(image.size(), QSize(512, 36));
    // Dividing by the scale turns a picture pixel into a font pixel. The one of 'A' is at (17, 7),
    // that of '~' at (239, 17), which covers x 478 to 479 and y 34 to 35.
    const auto inked = [](int x, int y) { return (x / 2 == 16 + 1 && y / 2 == 2 * 3 + 1) || (x / 2 == 14 * 16 + 15 && y / 2 == 5 * 3 + 2); };
    // White is checked as well as black, over the whole picture. The ASSERT inside stops at the
    // first wrong pixel instead of reporting thousands.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), inked(x, y) ? QColor(Qt::black) : QColor(Qt::white)) << x << "," << y;
    }
}

struct SheetSizeCase {
    const char* name;
    int width;
    int height;
};

void PrintTo(const SheetSizeCase& param, std::ostream* out)
{
    *out << param.name;
}

class SheetSizeTest : public ::testing::TestWithParam<SheetSizeCase> {};

TEST_P(SheetSizeTest, APictureOfAnotherSizeIsRefusedWithTheSizesExpected)
{
    QImage image(GetParam().width, GetParam().height, QImage::Format_Grayscale8);
    // A new QImage has undefined contents, so it is filled to make the picture the same in each
    // run.
    image.fill(Qt::white);
    QByteArray data;
    QBuffer buffer(&data);
    // The picture is encoded in memory: QBuffer writes the PNG into data, which is copied to bytes
    // afterwards.
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    const std::vector<std::uint8_t> bytes(data.begin(), data.end());
    const FontDocument start = gameLikeFont(5, 2);
    // Kept as a Result, without succeeded(), because the refusal is what is tested.
    const Result<ImportResult> result = importFont(bytes, start, {}, {});

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, "is " + std::to_string(GetParam().width) + " x " + std::to_string(GetParam().height)
                                + " pixels; a sheet at scale N of a font of height H (1 to 16) is 256 N pixels wide "
                                  "and 6 H N high (256 x 96 for height 16 at scale 1)");
}

// Each picture breaks one rule. 102 is 6 x 17, one row above the limit of 16. 90 would do for 15
// rows at scale 1, but a width of 512 means scale 2, where the height must be a multiple of 12.
INSTANTIATE_TEST_SUITE_P(Sizes, SheetSizeTest,
                         ::testing::Values(SheetSizeCase{"NarrowerThanAScale", 255, 96}, SheetSizeCase{"NotAWholeScale", 300, 96},
                                           SheetSizeCase{"HeightNotSixRows", 256, 100}, SheetSizeCase{"SeventeenRows", 256, 102},
                                           SheetSizeCase{"HeightNotOfTheScale", 512, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
