// Export then import gives back the same file: the text form on its own, BDF through FreeType,
// and the PNG sheet into the font it came from.

#include "BdfExport.h"
#include "FontImport.h"
#include "PngSheet.h"
#include "TextForm.h"
#include "FontFormat.h"
#include "SampleFonts.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FontCase {
    const char* name;
    int height;
    std::size_t trailer;
};

void PrintTo(const FontCase& param, std::ostream* out)
{
    *out << param.name;
}

std::span<const std::uint8_t> bytesOf(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class TextFormRoundTripTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(TextFormRoundTripTest, ImportOfTheExportedTextGivesBackTheIdenticalFile)
{
    const FontDocument font = gameLikeFont(GetParam().height, GetParam().trailer);
    const std::string text = writeTextForm(font);
    const Result<ImportResult> resultOrError = importFont(bytesOf(text), FontDocument{}, {}, {});
    ASSERT_TRUE(resultOrError) << resultOrError.error().message;
    const ImportResult& result = *resultOrError;

    EXPECT_TRUE(result.Notes.empty());
    EXPECT_EQ(writeFont(result.Font), writeFont(font));
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextFormRoundTripTest,
                         ::testing::Values(FontCase{"NoRows", 0, 7}, FontCase{"OneRow", 1, 0}, FontCase{"Eight", 8, 31},
                                           FontCase{"Fifteen", 15, 33}, FontCase{"Sixteen", 16, 8193}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BdfCase {
    const char* name;
    int height;
    std::optional<int> baseline;
};

void PrintTo(const BdfCase& param, std::ostream* out)
{
    *out << param.name;
}

class BdfRoundTripTest : public ::testing::TestWithParam<BdfCase> {};

// FreeType reads our BDF back to the same pixels and widths at every baseline, 255 wide glyphs included.
TEST_P(BdfRoundTripTest, FreeTypeReadsTheExportedBdfBackToTheIdenticalFile)
{
    const FontDocument font = gameLikeFont(GetParam().height, 0);
    const ExportOutput bdf = exportBdf(font, {CharacterMap{}, GetParam().baseline, "Sample"});
    ASSERT_TRUE(bdf) << bdf.error().message;
    const Result<ImportResult> resultOrError = importFont(*bdf, FontDocument{}, {}, {});
    ASSERT_TRUE(resultOrError) << resultOrError.error().message;
    const ImportResult& result = *resultOrError;

    EXPECT_TRUE(result.Notes.empty()) << describeNote(result.Notes.front());
    EXPECT_EQ(writeFont(result.Font), writeFont(font));
}

INSTANTIATE_TEST_SUITE_P(Fonts, BdfRoundTripTest,
                         ::testing::Values(BdfCase{"Height1", 1, std::nullopt}, BdfCase{"Height15", 15, std::nullopt},
                                           BdfCase{"Height16Baseline12", 16, 12}, BdfCase{"Height8Baseline0", 8, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BdfRoundTripTest, IntoTheOriginalTheTrailerComesBackToo)
{
    const FontDocument font = gameLikeFont(13, 500);
    const ExportOutput bdf = exportBdf(font, {});
    SourceOptions source;
    PlacementOptions options;
    options.IntoStart = true;
    const Result<ImportResult> resultOrError = importFont(*bdf, font, source, options);
    ASSERT_TRUE(resultOrError) << resultOrError.error().message;
    const ImportResult& result = *resultOrError;

    EXPECT_EQ(writeFont(result.Font), writeFont(font));
}

TEST(BdfExportTest, AMappedSlotIsEncodedAsItsCharacterAndTheMetricsFollowTheBaseline)
{
    CharacterMap map;
    map.assign(65, U'Ж');
    const ExportOutput bdf = exportBdf(gameLikeFont(12, 0), {map, 9, "Sample"});
    const std::string text(bdf->begin(), bdf->end());

    EXPECT_NE(text.find("STARTCHAR uni0416\nENCODING 1046\n"), std::string::npos);
    EXPECT_EQ(text.find("ENCODING 65\n"), std::string::npos);
    EXPECT_NE(text.find("FONT_ASCENT 9\nFONT_DESCENT 3\n"), std::string::npos);
    EXPECT_NE(text.find("FONTBOUNDINGBOX 16 12 0 -3\n"), std::string::npos);
}

TEST(BdfExportTest, RefusesWhatCannotBeABdfFont)
{
    CharacterMap twice;
    twice.assign(66, U'A');
    EXPECT_EQ(exportBdf(gameLikeFont(0, 0), {}).error().message, "has height 0: a BDF font needs at least one row");
    EXPECT_EQ(exportBdf(gameLikeFont(8, 0), {CharacterMap{}, 9, "x"}).error().message, "a baseline of 9 is not from 0 to the height 8");
    EXPECT_EQ(exportBdf(gameLikeFont(8, 0), {twice, std::nullopt, "x"}).error().message,
              "the map gives one character to two slots: U+0041 is given to both slot 65 and slot 66");
}

class PngRoundTripTest : public ::testing::TestWithParam<int> {};

TEST_P(PngRoundTripTest, TheSheetImportedIntoItsFontGivesBackTheIdenticalFile)
{
    const FontDocument font = gameLikeFont(14, 40);
    const ExportOutput png = exportPngSheet(font, GetParam());
    ASSERT_TRUE(png) << png.error().message;
    SourceOptions source;
    PlacementOptions options;
    options.IntoStart = true;
    const Result<ImportResult> resultOrError = importFont(*png, font, source, options);
    ASSERT_TRUE(resultOrError) << resultOrError.error().message;
    const ImportResult& result = *resultOrError;

    EXPECT_TRUE(result.Notes.empty());
    EXPECT_EQ(writeFont(result.Font), writeFont(font));
}

INSTANTIATE_TEST_SUITE_P(Scales, PngRoundTripTest, ::testing::Values(1, 3));

TEST(PngSheetTest, WithoutAFontTheWidthIsTheInksRightEdgePlusOne)
{
    GlyphTable table{};
    table['A' - FirstCode].Rows[0] = 0x0100;  // column 7
    table['B' - FirstCode].Rows[3] = 0x8000;  // column 0
    FontDocument font;
    font.replaceFont(table, 4, {});
    const Result<ImportResult> resultOrError = importFont(exportPngSheet(font, 2).value(), FontDocument{}, {}, {});
    ASSERT_TRUE(resultOrError) << resultOrError.error().message;
    const ImportResult& result = *resultOrError;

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
    GlyphTable table{};
    table['A' - FirstCode].Rows[1] = 0x4000;  // column 1, row 1 of 'A': chart column 1, chart row 2
    table['~' - FirstCode].Rows[2] = 0x0001;  // column 15, row 2 of '~': chart column 14, chart row 5
    FontDocument font;
    font.replaceFont(table, 3, {});
    const ExportOutput png = exportPngSheet(font, 2);
    ASSERT_TRUE(png) << png.error().message;
    const QImage image = QImage::fromData(QByteArray(reinterpret_cast<const char*>(png->data()), qsizetype(png->size())));

    ASSERT_EQ(image.size(), QSize(512, 36));
    const auto inked = [](int x, int y) { return (x / 2 == 16 + 1 && y / 2 == 2 * 3 + 1) || (x / 2 == 14 * 16 + 15 && y / 2 == 5 * 3 + 2); };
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
    image.fill(Qt::white);
    QByteArray data;
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    const std::vector<std::uint8_t> bytes(data.begin(), data.end());
    const FontDocument start = gameLikeFont(5, 2);
    const Result<ImportResult> result = importFont(bytes, start, {}, {});

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, "is " + std::to_string(GetParam().width) + " x " + std::to_string(GetParam().height)
                                + " pixels; a sheet at scale N of a font of height H (1 to 16) is 256 N pixels wide "
                                  "and 6 H N high (256 x 96 for height 16 at scale 1)");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SheetSizeTest,
                         ::testing::Values(SheetSizeCase{"NarrowerThanAScale", 255, 96}, SheetSizeCase{"NotAWholeScale", 300, 96},
                                           SheetSizeCase{"HeightNotSixRows", 256, 100}, SheetSizeCase{"SeventeenRows", 256, 102},
                                           SheetSizeCase{"HeightNotOfTheScale", 512, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
