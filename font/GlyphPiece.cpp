/*
 * Cuts rectangles of pixels out of a glyph and puts them back elsewhere. pieceOf copies a box into
 * a piece whose own origin is its top left corner, and withPiece writes a piece back, testing each
 * cell against the grid. withBoxMoved chains the two; glyphs are taken and returned by value, so
 * the caller's glyph stays as it was.
 */
#include "GlyphPiece.h"

#include <algorithm>
#include <cstdlib>

CellBox CellBox::onGlyph() const
{
    const int top = std::max(topLeft.row, 0);
    const int left = std::max(topLeft.col, 0);
    const int bottom = std::min(topLeft.row + rows, GlyphRowSlots);
    const int right = std::min(topLeft.col + cols, GlyphColumns);
    // A box from row -2 with 5 rows gives top 0 and bottom 3, so 3 rows remain.
    if (bottom <= top || right <= left)
        return {};
    return {{top, left}, bottom - top, right - left};
}

CellBox boxBetween(Cell corner, Cell opposite)
{
    const Cell topLeft{std::min(corner.row, opposite.row), std::min(corner.col, opposite.col)};
    return {topLeft, std::abs(corner.row - opposite.row) + 1, std::abs(corner.col - opposite.col) + 1};
}

GlyphPiece pieceOf(const GlyphRecord& glyph, const CellBox& box)
{
    GlyphPiece piece;
    piece.rows = std::clamp(box.rows, 0, GlyphRowSlots);
    piece.cols = std::clamp(box.cols, 0, GlyphColumns);
    for (int row = 0; row < piece.rows; ++row)
        for (int col = 0; col < piece.cols; ++col) {
            const Cell cell{box.topLeft.row + row, box.topLeft.col + col};
            if (::onGlyph(cell) && glyph.pixel(cell.row, cell.col))
                piece.pixels.setPixel(row, col, true);
        }
    return piece;
}

GlyphRecord withPiece(GlyphRecord glyph, const GlyphPiece& piece, Cell at)
{
    for (int row = 0; row < piece.rows; ++row)
        for (int col = 0; col < piece.cols; ++col) {
            const Cell cell{at.row + row, at.col + col};
            if (::onGlyph(cell))
                glyph.setPixel(cell.row, cell.col, piece.pixels.pixel(row, col));
        }
    return glyph;
}

GlyphRecord withBoxMoved(GlyphRecord glyph, const CellBox& box, int rowOffset, int colOffset)
{
    const GlyphPiece piece = pieceOf(glyph, box);
    // The pixels are already lifted, so pasting an unlit piece of the same size clears the source,
    // and a destination overlapping it still gets the old pixels.
    glyph = withPiece(glyph, GlyphPiece{piece.rows, piece.cols, GlyphRecord{}}, box.topLeft);
    return withPiece(glyph, piece, {box.topLeft.row + rowOffset, box.topLeft.col + colOffset});
}
