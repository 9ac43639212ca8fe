#include "font/GlyphPiece.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>;

GlyphRecord glyphOf(const Picture& lines)
{
    GlyphRecord glyph;
    for (std::size_t row = 0; row < lines.size(); ++row)
        for (std::size_t col = 0; col < lines[row].size(); ++col)
            if (lines[row][col] == '#')
                glyph.Rows[row] |= columnMask(int(col));
    return glyph;
}

TEST(GlyphPieceTest, AMoveOntoItsOwnCellsCarriesEveryPixelAndClearsWhatItLeaves)
{
    GlyphRecord glyph = glyphOf({"##..", "#.#.", "...."});
    glyph.Width = 7;
    const GlyphRecord moved = withBoxMoved(glyph, boxBetween({1, 2}, {0, 0}), 1, 1);
    GlyphRecord expected = glyphOf({"....", ".##.", ".#.#"});
    expected.Width = 7;
    EXPECT_EQ(moved, expected);
}

TEST(GlyphPieceTest, APieceKeepsItsUnlitCellsAndIsCutAtTheGridsEdge)
{
    const GlyphRecord glyph = glyphOf({"..............##", "..............##"});
    const GlyphPiece piece = pieceOf(glyphOf({"#.", ".#"}), boxBetween({0, 0}, {1, 1}));
    EXPECT_EQ(withPiece(glyph, piece, {0, 15}), glyphOf({"..............##", "..............#."}));
    EXPECT_EQ(withPiece(glyph, piece, {-1, 14}), glyphOf({"...............#", "..............##"}));
}

TEST(GlyphPieceTest, APieceOfABoxPartlyOffTheGridReadsTheCellsOffItAsUnlit)
{
    const GlyphPiece piece = pieceOf(glyphOf({"###############", "###############"}), {{-1, 14}, 2, 3});
    EXPECT_EQ(piece.rows, 2);
    EXPECT_EQ(piece.cols, 3);
    EXPECT_EQ(piece.pixels, glyphOf({"...", "#.."}));
}

TEST(GlyphPieceTest, TheBoxOnTheGridIsTheOverlapOrNothing)
{
    EXPECT_EQ((CellBox{{-2, 14}, 4, 5}.onGlyph()), (CellBox{{0, 14}, 2, 2}));
    EXPECT_EQ((CellBox{{3, 16}, 4, 5}.onGlyph()), CellBox{});
    EXPECT_EQ(boxBetween({5, 1}, {2, 4}), (CellBox{{2, 1}, 4, 4}));
}

} // namespace
