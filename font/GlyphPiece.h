#pragma once

#include "FontDocument.h"
#include "GlyphShapes.h"

// A rectangle of a glyph's pixels lifted out of it: what a selection copies, moves and pastes.
struct GlyphPiece {
    int rows = 0;
    int cols = 0;
    // The piece's pixels from its top left corner; nothing outside rows x cols is set.
    GlyphRecord pixels;

    bool operator==(const GlyphPiece&) const = default;
};

// The rectangle of cells from a top left corner, rows x cols in size.
struct CellBox {
    Cell topLeft;
    int rows = 0;
    int cols = 0;

    bool operator==(const CellBox&) const = default;
    bool contains(Cell cell) const
    {
        return cell.row >= topLeft.row && cell.row < topLeft.row + rows && cell.col >= topLeft.col
            && cell.col < topLeft.col + cols;
    }
    // The part of the box on the glyph's 16 x 16 grid (empty when none of it is).
    CellBox onGlyph() const;
};

// The box with these opposite corners, whichever way round they come.
CellBox boxBetween(Cell corner, Cell opposite);

// The glyph's pixels in the box (its part off the grid reads as unlit).
GlyphPiece pieceOf(const GlyphRecord& glyph, const CellBox& box);
// The glyph with the piece's pixels, lit and unlit, in place from the cell at; what falls off
// the grid is lost. The width stays.
GlyphRecord withPiece(GlyphRecord glyph, const GlyphPiece& piece, Cell at);
// The glyph with the box's pixels moved by whole cells, the cells they leave cleared.
GlyphRecord withBoxMoved(GlyphRecord glyph, const CellBox& box, int rowOffset, int colOffset);
