#pragma once

#include "FontDocument.h"

#include <compare>
#include <vector>

// One cell of a glyph's 16 x 16 grid: row 0 is the top, column 0 the left.
struct Cell {
    int row = 0;
    int col = 0;

    auto operator<=>(const Cell&) const = default;
};

// Whether a cell lies on the glyph's 16 x 16 grid.
constexpr bool onGlyph(Cell cell)
{
    return cell.row >= 0 && cell.row < GlyphRowSlots && cell.col >= 0 && cell.col < GlyphColumns;
}

// The drawing tools whose cells follow from a press, a release and whether Shift is held.
enum class DrawingTool { Pencil, Line, Rectangle, Fill };

// The shapes a drawing tool makes. Each gives the cells on the glyph's grid, each once; cells of a
// shape that fall outside the grid are left out, so a drag past the edge is cut there.

// Every cell on the straight segment from one cell to another, in order from the first, each step
// to a neighbour (diagonals included). A reversed segment covers the same cells.
std::vector<Cell> segmentCells(Cell from, Cell to);

// Where a line from start towards the pointer ends when it is kept horizontal, vertical or at
// 45 degrees: the nearest of the three directions, as far as the pointer reaches along it.
Cell constrainedLineEnd(Cell start, Cell pointer);

// The outline and the whole of the rectangle with these opposite corners, in reading order.
std::vector<Cell> rectangleOutline(Cell corner, Cell opposite);
std::vector<Cell> filledRectangle(Cell corner, Cell opposite);

// The 4-connected area of cells in the same state as the pressed one, within the glyph's 16
// columns and the font's rows (the rows at and below the height are not in the file).
std::vector<Cell> fillArea(const GlyphRecord& glyph, int height, Cell pressed);

// The cells a tool paints for a drag from press to release: a pencil's one segment, a line (Shift:
// kept straight or at 45 degrees), a rectangle's outline (Shift: filled) or the fill at the press.
std::vector<Cell> toolCells(DrawingTool tool, Cell press, Cell release, bool shift, const GlyphRecord& glyph,
                            int height);
