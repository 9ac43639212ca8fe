#include "convert/FontDiff.h"
#include "tests/support/SampleFonts.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(FontDiffTest, AFontDiffersInNothingFromItself)
{
    const FontDocument font = gameLikeFont(12, 50);
    EXPECT_TRUE(diffFonts(font, font, "a.DAT", "b.DAT").empty());
}

TEST(FontDiffTest, OneChangedPixelShowsItsGlyphAndRow)
{
    const FontDocument a = gameLikeFont(4, 0);
    FontDocument b = a;
    b.setRow('A' - FirstCode, 2, 0x8001);

    std::string rowA;
    for (int col = 0; col < 16; ++col)
        rowA += a.pixel('A' - FirstCode, 2, col) ? '#' : '.';
    EXPECT_EQ(diffFonts(a, b, "a.DAT", "b.DAT"),
              (Lines{"--- a.DAT", "+++ b.DAT", "@@ glyph 65 'A': pixels @@", "-row  2 " + rowA, "+row  2 #..............#"}));
}

TEST(FontDiffTest, HeightWidthAndTrailerEachGetTheirHunk)
{
    FontDocument a = gameLikeFont(2, 3);
    FontDocument b = a;
    b.setHeight(3);
    b.setWidth(0, 7);
    b.setTrailer({0x0b, 0x30});

    std::string rowB;
    for (int col = 0; col < 16; ++col)
        rowB += b.pixel(0, 2, col) ? '#' : '.';
    const Lines lines = diffFonts(a, b, "a", "b");
    const Lines expected{"--- a", "+++ b", "@@ height @@", "-height 2", "+height 3"};
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5), expected);
    EXPECT_EQ(lines[5], "@@ glyph 33 '!': width @@");
    EXPECT_EQ(lines[6], "-width 0");
    EXPECT_EQ(lines[7], "+width 7");
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines{"@@ trailer: 3 bytes, 2 bytes @@", "-000000 0b3055", "+000000 0b30"}));
}

} // namespace
