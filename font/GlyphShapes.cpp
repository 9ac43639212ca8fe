/*
 * Turns a press and a release into the list of grid cells a drawing tool paints. toolCells picks
 * the shape, with Shift choosing the variant. The shapes only compute cells and leave the glyph
 * unchanged; the fill alone reads its pixels. Segments and outlines are built in full and then cut
 * to the grid, while filled rectangles and fills stay inside it from the start.
 */
#include "GlyphShapes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// a / b rounded to the nearest whole number, halves away from zero; b > 0.
int roundedQuotient(int a, int b)
{
    // Adding half the divisor before dividing rounds to nearest, done on the magnitude so both
    // signs behave alike: -3 / 2 gives 8 / 4 = 2, then -2.
    const int twice = 2 * std::abs(a) + b;
    const int magnitude = twice / (2 * b);
    return a < 0 ? -magnitude : magnitude;
}

void keepOnGlyph(std::vector<Cell>& cells)
{
    std::erase_if(cells, [](Cell cell) { return !onGlyph(cell); });
}

struct Box {
    int top, left, bottom, right;
};

Box boxOf(Cell corner, Cell opposite)
{
    return {std::min(corner.row, opposite.row), std::min(corner.col, opposite.col), std::max(corner.row, opposite.row),
            std::max(corner.col, opposite.col)};
}

} // namespace

std::vector<Cell> segmentCells(Cell from, Cell to)
{
    // Always walked from the same end, so that a reversed drag rounds its halves the same way.
    const bool reversed = to < from;
    const Cell first = reversed ? to : from;
    const Cell last = reversed ? from : to;
    const int rows = last.row - first.row;
    const int cols = last.col - first.col;
    // The longer side sets the step count, so each step advances one cell along it and at most one
    // across: no gaps and no repeats. From (0,0) to (1,2) the cells are (0,0), (1,1), (1,2).
    const int steps = std::max(std::abs(rows), std::abs(cols));
    std::vector<Cell> cells;
    cells.reserve(std::size_t(steps) + 1);
    for (int step = 0; step <= steps; ++step) {
        // A press and release on the same cell has no steps, and dividing by them would be a
        // division by zero.
        if (steps == 0)
            cells.push_back(first);
        else
            cells.push_back({first.row + roundedQuotient(step * rows, steps), first.col + roundedQuotient(step * cols, steps)});
    }
    if (reversed)
        std::reverse(cells.begin(), cells.end());
    // Cutting comes last, since moving an end onto the grid beforehand would change the slope of
    // the visible part.
    keepOnGlyph(cells);
    return cells;
}

Cell constrainedLineEnd(Cell start, Cell pointer)
{
    const int rows = pointer.row - start.row;
    const int cols = pointer.col - start.col;
    // Within about 26.6 degrees of an axis the line follows the axis, otherwise the diagonal.
    if (2 * std::abs(rows) <= std::abs(cols))
        return {start.row, pointer.col};
    if (2 * std::abs(cols) <= std::abs(rows))
        return {pointer.row, start.col};
    // The point of the diagonal nearest the pointer.
    const int along = (std::abs(rows) + std::abs(cols) + 1) / 2;
    // Half the sum of both distances, rounded up, is used on each axis with its own sign: 3 rows
    // down and 4 columns left give 4 down and 4 left.
    return {start.row + (rows < 0 ? -along : along), start.col + (cols < 0 ? -along : along)};
}

std::vector<Cell> rectangleOutline(Cell corner, Cell opposite)
{
    const Box box = boxOf(corner, opposite);
    std::vector<Cell> cells;
    // Scanning the whole box row by row gives reading order and adds each corner once, also when
    // the box is a single row or column.
    for (int row = box.top; row <= box.bottom; ++row)
        for (int col = box.left; col <= box.right; ++col)
            if (row == box.top || row == box.bottom || col == box.left || col == box.right)
                cells.push_back({row, col});
    keepOnGlyph(cells);
    return cells;
}

std::vector<Cell> filledRectangle(Cell corner, Cell opposite)
{
    const Box box = boxOf(corner, opposite);
    std::vector<Cell> cells;
    // The limits are cut to the grid before looping, so corners far outside cost no extra passes.
    for (int row = std::max(box.top, 0); row <= std::min(box.bottom, GlyphRowSlots - 1); ++row)
        for (int col = std::max(box.left, 0); col <= std::min(box.right, GlyphColumns - 1); ++col)
            cells.push_back({row, col});
    return cells;
}

std::vector<Cell> fillArea(const GlyphRecord& glyph, int height, Cell pressed)
{
    const int rows = std::clamp(height, 0, GlyphRowSlots);
    const auto inside = [rows](Cell cell) { return onGlyph(cell) && cell.row < rows; };
    if (!inside(pressed))
        return {};
    const bool state = glyph.pixel(pressed.row, pressed.col);
    std::array<std::array<bool, GlyphColumns>, GlyphRowSlots> reached{};
    std::vector<Cell> area;
    std::vector<Cell> pending{pressed};
    reached[std::size_t(pressed.row)][std::size_t(pressed.col)] = true;
    while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        area.push_back(cell);
        for (const Cell next : {Cell{cell.row - 1, cell.col}, Cell{cell.row + 1, cell.col}, Cell{cell.row, cell.col - 1},
                                Cell{cell.row, cell.col + 1}}) {
            // The bounds test must stay first: it keeps the array index and the pixel read on the
            // grid.
            if (!inside(next) || reached[std::size_t(next.row)][std::size_t(next.col)]
                || glyph.pixel(next.row, next.col) != state)
                continue;
            // Marked when queued, not when taken out, so a cell with several neighbours in the
            // area is queued once.
            reached[std::size_t(next.row)][std::size_t(next.col)] = true;
            pending.push_back(next);
        }
    }
    // The stack yields cells in visiting order; sorting by row, then column, makes it reading
    // order.
    std::sort(area.begin(), area.end());
    return area;
}

std::vector<Cell> toolCells(DrawingTool tool, Cell press, Cell release, bool shift, const GlyphRecord& glyph, int height)
{
    switch (tool) {
    case DrawingTool::Pencil:
        return segmentCells(press, release);
    case DrawingTool::Line:
        return segmentCells(press, shift ? constrainedLineEnd(press, release) : release);
    case DrawingTool::Rectangle:
        return shift ? filledRectangle(press, release) : rectangleOutline(press, release);
    case DrawingTool::Fill:
        // A fill depends on the press alone; release and Shift play no part.
        return fillArea(glyph, height, press);
    }
    return {};
}
