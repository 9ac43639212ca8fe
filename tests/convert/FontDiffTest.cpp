/*
 * Compares the lines diffFonts gives for two fonts with the text expected of it. The tests take a
 * sample font, copy it, change a few rows, widths or other properties of the copy, and so know
 * exactly which hunks must appear and in what order.
 */
#include "FontDiff.h"
#include "SampleFonts.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(FontDiffTest, AFontDiffersInNothingFromItself)
{
    // Equal fonts give no lines at all, not even the heading.
    const FontDocument font = gameLikeFont(12, 50);
    EXPECT_TRUE(diffFonts(font, font, "a.DAT", "b.DAT").empty());
}

const std::string Header = ": rows and columns counted from 1";

// Takes the row counted from 0, although the diff prints it counted from 1.
std::string rowText(const FontDocument& font, int glyph, int row)
{
    std::string text;
    for (int col = 0; col < 16; ++col)
        text += font.pixel(glyph, row, col) ? '#' : '.';
    return text;
}

// Rows and columns as the editor's sliders count them: the third row is row 3.
TEST(FontDiffTest, ChangedPixelsShowTheirGlyphRowsAndColumnsCountedFromOne)
{
    const FontDocument a = gameLikeFont(4, 0);
    FontDocument b = a;
    // The top bit is column 1 and the lowest is column 16, so 0x8001 flips both ends. XOR changes
    // the pixels whatever the sample holds.
    b.setRow('A' - FirstCode, 2, a.glyph('A' - FirstCode).Rows[2] ^ 0x8001);
    // 0x0100 is column 8 and 0x0400 below is column 6. The hunk names the span over both rows,
    // 6-8, though column 7 is unchanged.
    b.setRow('B' - FirstCode, 0, a.glyph('B' - FirstCode).Rows[0] ^ 0x0100);
    b.setRow('B' - FirstCode, 3, a.glyph('B' - FirstCode).Rows[3] ^ 0x0400);

    EXPECT_EQ(diffFonts(a, b, "a.DAT", "b.DAT"),
              (Lines{"diff a.DAT b.DAT" + Header, "--- a.DAT", "+++ b.DAT",
                     "@@ glyph 65 'A': pixels in columns 1-16 @@", "-row  3 " + rowText(a, 'A' - FirstCode, 2),
                     "+row  3 " + rowText(b, 'A' - FirstCode, 2),
                     "@@ glyph 66 'B': pixels in columns 6-8 @@", "-row  1 " + rowText(a, 'B' - FirstCode, 0),
                     "-row  4 " + rowText(a, 'B' - FirstCode, 3), "+row  1 " + rowText(b, 'B' - FirstCode, 0),
                     "+row  4 " + rowText(b, 'B' - FirstCode, 3)}));
}

// With a map a glyph is named by its slot's letter too; a slot the map leaves alone as before.
TEST(FontDiffTest, AMapNamesEachGlyphByItsLetterToo)
{
    const FontDocument a = gameLikeFont(4, 0);
    FontDocument b = a;
    // Only the comma is in the map; 'A' shows the plain form.
    for (const int code : {int(','), int('A')})
        b.setWidth(code - FirstCode, a.glyph(code - FirstCode).Width + 1);
    b.setRow('f' - FirstCode, 1, a.glyph('f' - FirstCode).Rows[1] ^ 0x0001);
    CharacterMap map;
    map.assign(',', U'\u0431');
    map.assign('f', U'\u0430');

    Lines hunks;
    for (const std::string& line : diffFonts(a, b, "a", "b", map)) {
        if (line.starts_with("@@"))
            hunks.push_back(line);
    }
    EXPECT_EQ(hunks, (Lines{"@@ glyph 44 ',' (\u0431): width @@", "@@ glyph 65 'A': width @@",
                            "@@ glyph 102 'f' (\u0430): pixels in column 16 @@"}));
}

TEST(FontDiffTest, HeightWidthAndTrailerEachGetTheirHunk)
{
    FontDocument a = gameLikeFont(2, 3);
    FontDocument b = a;
    b.setHeight(3);
    // Glyph 0 has code 33, the '!' in the hunk.
    b.setWidth(0, 7);
    b.setTrailer({0x0b, 0x30});

    const Lines lines = diffFonts(a, b, "a", "b");
    const Lines expected{"diff a b" + Header, "--- a", "+++ b", "@@ height @@", "-height 2", "+height 3"};
    // Guards the fixed indices and the last three lines read below.
    ASSERT_GE(lines.size(), expected.size() + 3);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6), expected);
    EXPECT_EQ(lines[6], "@@ glyph 33 '!': width @@");
    EXPECT_EQ(lines[7], "-width 0");
    EXPECT_EQ(lines[8], "+width 7");
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines{"@@ trailer: 3 bytes, 2 bytes @@", "-000000 0b3055", "+000000 0b30"}));
}

} // namespace
