/*
 * Checks which cells each drawing tool yields for a press and a release, and the geometry of
 * straight lines. The table-driven test passes each case to toolCells, renders the returned cells
 * as text to compare with the expected drawing, and then looks for duplicates, which the rendering
 * would hide. Two further tests call segmentCells for every pair of cells on the grid and
 * constrainedLineEnd for ends near each of the eight directions.
 */
#include "GlyphShapes.h"

#include "GlyphOperationCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A picture of cells, '#' for each cell, from the top row; rows left out have none.
using Picture = std::vector<std::string>;

// Cells index the picture without clipping, so a tool must return only cells on the grid. Rows
// keep all sixteen characters, and expected lines must be written that way too. Trailing rows
// without cells are dropped, so an expected drawing ends at its last used row and no cells at all
// give an empty picture.
Picture pictureOf(std::vector<Cell> cells)
{
    Picture lines(GlyphRowSlots, std::string(GlyphColumns, '.'));
    for (const Cell cell : cells)
        lines[std::size_t(cell.row)][std::size_t(cell.col)] = '#';
    while (!lines.empty() && lines.back().find('#') == std::string::npos)
        lines.pop_back();
    return lines;
}

// A picture whose only cells are in one row.
Picture onlyRow(int row, const std::string& line)
{
    // The rows above are blank but of full width, which is the form pictureOf gives them.
    Picture lines(std::size_t(row), std::string(GlyphColumns, '.'));
    lines.push_back(line);
    return lines;
}

// Press and release may lie off the grid. The glyph is what is already drawn, which decides the
// area a fill covers, and the height limits a fill to the rows above it.
struct ShapeCase {
    std::string name;
    DrawingTool tool;
    Cell press;
    Cell release;
    bool shift;
    Picture glyph;
    int height;
    Picture cells;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ToolCellsTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ToolCellsTest, GivesExactlyTheCellsOfTheShape)
{
    const ShapeCase& c = GetParam();
    // The glyph's width is 0 in every case, so the expected shapes also show that the tools use
    // all sixteen columns whatever the width.
    const std::vector<Cell> cells = toolCells(c.tool, c.press, c.release, c.shift, drawnGlyph(c.glyph, 0), c.height);
    EXPECT_EQ(pictureOf(cells), c.cells);
    std::vector<Cell> unique = cells;
    // Sorting puts equal cells side by side, and std::unique returns the end only if it found no
    // such pair.
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "a cell given twice";
}

const Picture NoGlyph;

// From (0,0) to (2,6) the row grows by a third per column: 0.67 at column 2 rounds to row 1 and
// 1.67 at column 5 to row 2. In the steep cases the exact column at rows 1 and 3 is midway, and
// the cell nearer the lower end is expected whichever end was pressed. The 45 degree line from
// (3,0) spans four columns, so its last cell would be (-1,4) and is cut. In the four-connected
// fill, (2,2) touches (1,1) only diagonally and stays out.
INSTANTIATE_TEST_SUITE_P(Shapes, ToolCellsTest, testing::Values(
    ShapeCase{"PencilOneCell", DrawingTool::Pencil, {2, 3}, {2, 3}, false, NoGlyph, 16,
              {"................", "................", "...#............"}},
    ShapeCase{"PencilEastShallow", DrawingTool::Pencil, {0, 0}, {2, 6}, false, NoGlyph, 16,
              {"##..............", "..###...........", ".....##........."}},
    ShapeCase{"PencilWestShallow", DrawingTool::Pencil, {2, 6}, {0, 0}, false, NoGlyph, 16,
              {"##..............", "..###...........", ".....##........."}},
    ShapeCase{"PencilSouthSteep", DrawingTool::Pencil, {0, 0}, {4, 2}, false, NoGlyph, 16,
              {"#...............", ".#..............", ".#..............", "..#.............", "..#............."}},
    ShapeCase{"PencilNorthSteep", DrawingTool::Pencil, {4, 2}, {0, 0}, false, NoGlyph, 16,
              {"#...............", ".#..............", ".#..............", "..#.............", "..#............."}},
    ShapeCase{"PencilNorthEastShallow", DrawingTool::Pencil, {2, 0}, {0, 6}, false, NoGlyph, 16,
              {".....##.........", "..###...........", "##.............."}},
    ShapeCase{"PencilSouthWestSteep", DrawingTool::Pencil, {0, 2}, {4, 0}, false, NoGlyph, 16,
              {"..#.............", ".#..............", ".#..............", "#...............", "#..............."}},
    ShapeCase{"PencilFastRowDrag", DrawingTool::Pencil, {10, 0}, {10, 15}, false, NoGlyph, 16,
              onlyRow(10, "################")},
    ShapeCase{"PencilPastTheEdgeIsCut", DrawingTool::Pencil, {0, 13}, {0, 20}, false, NoGlyph, 16,
              {".............###"}},
    ShapeCase{"PencilEntirelyOutside", DrawingTool::Pencil, {-3, -1}, {-1, -5}, false, NoGlyph, 16, {}},
    ShapeCase{"LineDiagonal", DrawingTool::Line, {0, 0}, {3, 3}, false, NoGlyph, 16,
              {"#...............", ".#..............", "..#.............", "...#............"}},
    ShapeCase{"LineShiftKeepsItHorizontal", DrawingTool::Line, {1, 1}, {2, 6}, true, NoGlyph, 16,
              {"................", ".######........."}},
    ShapeCase{"LineShiftKeepsItVertical", DrawingTool::Line, {3, 1}, {0, 2}, true, NoGlyph, 16,
              {".#..............", ".#..............", ".#..............", ".#.............."}},
    ShapeCase{"LineShiftKeepsItAt45Degrees", DrawingTool::Line, {3, 0}, {0, 4}, true, NoGlyph, 16,
              {"...#............", "..#.............", ".#..............", "#..............."}},
    ShapeCase{"RectangleOutline", DrawingTool::Rectangle, {3, 4}, {1, 1}, false, NoGlyph, 16,
              {"................", ".####...........", ".#..#...........", ".####..........."}},
    ShapeCase{"RectangleShiftFills", DrawingTool::Rectangle, {1, 1}, {3, 4}, true, NoGlyph, 16,
              {"................", ".####...........", ".####...........", ".####..........."}},
    ShapeCase{"RectangleOfOneRow", DrawingTool::Rectangle, {0, 5}, {0, 2}, false, NoGlyph, 16, {"..####.........."}},
    ShapeCase{"RectangleOfOneCell", DrawingTool::Rectangle, {1, 1}, {1, 1}, false, NoGlyph, 16,
              {"................", ".#.............."}},
    ShapeCase{"RectanglePastTheEdgeKeepsTheSidesInside", DrawingTool::Rectangle, {0, 14}, {1, 17}, false, NoGlyph,
              16, {"..............##", "..............##"}},
    ShapeCase{"FillOfTheUnlitArea", DrawingTool::Fill, {0, 0}, {5, 5}, false,
              {"..#.............", "..#.............", "###.............", "................"}, 3,
              {"##..............", "##.............."}},
    ShapeCase{"FillOfTheLitShapeIsFourConnected", DrawingTool::Fill, {0, 0}, {0, 0}, false,
              {"##..............", ".#..............", "..#.............", "................"}, 16,
              {"##..............", ".#.............."}},
    ShapeCase{"FillStopsAtTheHeight", DrawingTool::Fill, {0, 15}, {0, 15}, false,
              {"#...............", "#...............", "#..............."}, 2,
              {".###############", ".###############"}},
    ShapeCase{"FillKeepsToTheSixteenColumns", DrawingTool::Fill, {0, 5}, {0, 5}, false, NoGlyph, 1,
              {"################"}},
    ShapeCase{"FillPressedAtTheHeightFillsNothing", DrawingTool::Fill, {2, 0}, {2, 0}, false, NoGlyph, 2, {}},
    ShapeCase{"FillOfAFontWithNoRows", DrawingTool::Fill, {0, 0}, {0, 0}, false, NoGlyph, 0, {}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// Every segment between two cells of the grid, in all octants and both directions.
TEST(SegmentCellsTest, EverySegmentIsAGaplessPathThatCoversTheSameCellsReversed)
{
    for (int fromRow = 0; fromRow < 16; ++fromRow)
        for (int fromCol = 0; fromCol < 16; ++fromCol)
            for (int toRow = 0; toRow < 16; ++toRow)
                for (int toCol = 0; toCol < 16; ++toCol) {
                    // The loops give 65536 ordered pairs. The ASSERT forms end the test at the
                    // first bad one instead of reporting each.
                    const Cell from{fromRow, fromCol};
                    const Cell to{toRow, toCol};
                    const std::vector<Cell> cells = segmentCells(from, to);
                    // The longer axis advances by one cell per step, so its distance plus one is
                    // the length of the path: (0,0) to (2,6) takes 7 cells.
                    const int steps = std::max(std::abs(toRow - fromRow), std::abs(toCol - fromCol));
                    ASSERT_EQ(int(cells.size()), steps + 1);
                    ASSERT_EQ(cells.front(), from);
                    ASSERT_EQ(cells.back(), to);
                    // Neighbours may differ by at most one on each axis, diagonals included, but
                    // must differ on at least one of them.
                    for (std::size_t i = 1; i < cells.size(); ++i) {
                        const int rowStep = cells[i].row - cells[i - 1].row;
                        const int colStep = cells[i].col - cells[i - 1].col;
                        ASSERT_TRUE(std::abs(rowStep) <= 1 && std::abs(colStep) <= 1 && (rowStep || colStep))
                            << "a gap or a repeat between (" << fromRow << "," << fromCol << ") and (" << toRow << ","
                            << toCol << ")";
                    }
                    // Equality after reversing means that midway positions must round to the same
                    // cell from either end: between (0,0) and (4,2) the exact column at row 1 is
                    // 0.5, and both directions have to choose alike.
                    std::vector<Cell> reversed = segmentCells(to, from);
                    std::reverse(reversed.begin(), reversed.end());
                    ASSERT_EQ(reversed, cells);
                }
}

TEST(ConstrainedLineEndTest, SnapsToTheNearestOfTheEightDirections)
{
    // (9,14) is one row down and six columns across, so the row snaps back to 8 and the column
    // stays. (12,11) is four down and three across, nearer the diagonal, and the larger distance
    // applies to both axes, giving (12,12) and not (11,11). The other ends repeat this with the
    // signs and axes changed, and an end equal to the start stays where it is.
    const Cell start{8, 8};
    EXPECT_EQ(constrainedLineEnd(start, {9, 14}), (Cell{8, 14}));
    EXPECT_EQ(constrainedLineEnd(start, {7, 2}), (Cell{8, 2}));
    EXPECT_EQ(constrainedLineEnd(start, {14, 9}), (Cell{14, 8}));
    EXPECT_EQ(constrainedLineEnd(start, {2, 7}), (Cell{2, 8}));
    EXPECT_EQ(constrainedLineEnd(start, {12, 11}), (Cell{12, 12}));
    EXPECT_EQ(constrainedLineEnd(start, {4, 11}), (Cell{4, 12}));
    EXPECT_EQ(constrainedLineEnd(start, {12, 5}), (Cell{12, 4}));
    EXPECT_EQ(constrainedLineEnd(start, {5, 4}), (Cell{4, 4}));
    EXPECT_EQ(constrainedLineEnd(start, start), start);
}

} // namespace
