#include "TextRender.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Glyphs drawn so that every pixel of the picture can be told: a vertical bar for 'H', a dot
// at the top right of its width for 'i', and an 'o' whose ink reaches past its width.
FontDocument tinyFont()
{
    GlyphTable table{};
    for (int i = 0; i < GlyphCount; ++i)
        table[std::size_t(i)].Code = std::uint16_t(FirstCode + i);
    GlyphRecord& h = table['H' - FirstCode];
    h.Width = 3;
    h.Rows = {0xA000, 0xE000, 0xA000};  // # . # / # # # / # . #
    GlyphRecord& i = table['i' - FirstCode];
    i.Width = 2;
    i.Rows = {0x8000, 0x0000, 0x8000};
    GlyphRecord& o = table['o' - FirstCode];
    o.Width = 1;
    o.Rows = {0x0000, 0x6000, 0x6000};  // two columns of ink, one column of advance
    FontDocument font;
    font.replaceFont(table, 3, {});
    return font;
}

std::vector<std::string> picture(const GrayImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.Height; ++y) {
        std::string row;
        for (int x = 0; x < image.Width; ++x)
            row += image.at(x, y) == 0 ? '#' : image.at(x, y) == 255 ? '.' : '?';
        rows.push_back(row);
    }
    return rows;
}

TEST(TextRenderTest, AWordIsSetGlyphAfterGlyphByTheirWidthsWithTheSpaceBetween)
{
    const auto image = textPicture(tinyFont(), "Hi Hoo", {2, 1, {}});
    ASSERT_TRUE(image) << image.error().message;
    // H at 0, i at 3, space 2 wide from 5, H at 7, o at 10 and 11 (each one column on, its ink
    // two columns further): the picture ends with the last o's ink, past the pen.
    EXPECT_EQ(picture(*image), (std::vector<std::string>{"#.##...#.#....",
                                                                              "###....###.###",
                                                                              "#.##...#.#.###"}));
}

TEST(TextRenderTest, ThePngHoldsThePictureAtItsScale)
{
    const ExportOutput png = renderText(tinyFont(), "iH", {4, 3, {}});
    ASSERT_TRUE(png) << png.error().message;
    const QImage image = QImage::fromData(QByteArray(reinterpret_cast<const char*>(png->data()), qsizetype(png->size())));
    const std::vector<std::string> expected{"#.#.#", "..###", "#.#.#"};
    ASSERT_EQ(image.size(), QSize(15, 9));
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 15; ++x)
            EXPECT_EQ(qGray(image.pixel(x, y)), expected[std::size_t(y / 3)][std::size_t(x / 3)] == '#' ? 0 : 255) << x << "," << y;
    }
}

struct RefusalCase {
    const char* name;
    std::string text;
    RenderOptions options;
    std::string reason;
};

void PrintTo(const RefusalCase& param, std::ostream* out)
{
    *out << param.name;
}

class TextRenderRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TextRenderRefusalTest, IsRefusedWithTheReason)
{
    const auto image = textPicture(tinyFont(), GetParam().text, GetParam().options);
    ASSERT_FALSE(image);
    EXPECT_EQ(image.error().message, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextRenderRefusalTest,
    ::testing::Values(RefusalCase{"Empty", "", {}, "the text is empty"},
                      RefusalCase{"Cyrillic", "Hiя", {}, "character 3 (U+044F я) is outside 32 to 126"},
                      RefusalCase{"Tab", "\tH", {}, "character 1 (U+0009) is outside 32 to 126"},
                      RefusalCase{"Delete", "H\x7f", {}, "character 2 (U+007F) is outside 32 to 126"},
                      RefusalCase{"BrokenUtf8", "Hi\xE2\x82", {}, "character 3 is not valid UTF-8"},
                      RefusalCase{"ScaleTooLarge", "H", {4, 33, {}}, "a scale of 33 is not from 1 to 32"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
