/*
 * Checks how a box of cells is lifted from a glyph, laid down or moved elsewhere, and clipped at
 * the edges of the grid, with cells given as row, then column.
 */
#include "GlyphPiece.h"

#include "GlyphOperationCases.h"

#include <gtest/gtest.h>

namespace {

TEST(GlyphPieceTest, AMoveOntoItsOwnCellsCarriesEveryPixelAndClearsWhatItLeaves)
{
    const GlyphRecord glyph = drawnGlyph({"##..", "#.#.", "...."}, 7);
    // The corners give rows 0 to 1 and columns 0 to 2. Moved by one each way, the box overlaps its
    // old place, so clearing must not erase pixels just laid down.
    const GlyphRecord moved = withBoxMoved(glyph, boxBetween({1, 2}, {0, 0}), 1, 1);
    EXPECT_EQ(moved, drawnGlyph({"....", ".##.", ".#.#"}, 7));
}

TEST(GlyphPieceTest, APieceKeepsItsUnlitCellsAndIsCutAtTheGridsEdge)
{
    const GlyphRecord glyph = drawnGlyph({"..............##", "..............##"}, 0);
    const GlyphPiece piece = pieceOf(drawnGlyph({"#.", ".#"}, 0), boxBetween({0, 0}, {1, 1}));
    // At column 15 only the piece's first column fits, and its unlit lower cell switches off a lit
    // pixel. At row -1 only the piece's second row lands, on row 0.
    EXPECT_EQ(withPiece(glyph, piece, {0, 15}), drawnGlyph({"..............##", "..............#."}, 0));
    EXPECT_EQ(withPiece(glyph, piece, {-1, 14}), drawnGlyph({"...............#", "..............##"}, 0));
}

TEST(GlyphPieceTest, APieceOfABoxPartlyOffTheGridReadsTheCellsOffItAsUnlit)
{
    const GlyphPiece piece = pieceOf(drawnGlyph({"###############", "###############"}, 0), {{-1, 14}, 2, 3});
    EXPECT_EQ(piece.rows, 2);
    EXPECT_EQ(piece.cols, 3);
    EXPECT_EQ(piece.pixels, drawnGlyph({"...", "#.."}, 0));
}

TEST(GlyphPieceTest, TheBoxOnTheGridIsTheOverlapOrNothing)
{
    // Rows -2 to 1 are cut to 0 to 1 and columns 14 to 18 to 14 to 15, leaving two by two.
    EXPECT_EQ((CellBox{{-2, 14}, 4, 5}.onGlyph()), (CellBox{{0, 14}, 2, 2}));
    EXPECT_EQ((CellBox{{3, 16}, 4, 5}.onGlyph()), CellBox{});
    EXPECT_EQ(boxBetween({5, 1}, {2, 4}), (CellBox{{2, 1}, 4, 4}));
}

} // namespace
