/*
 * Supplies a table of glyph edits, each with a name, a font height, the glyph before, the edit as
 * a callable, the matching command-line arguments and the expected glyph. Small factories wrap the
 * differing edit functions into one Operation signature taking a glyph and a height, so that a
 * test can run the cases in one loop. Glyphs are drawn as text, and an edit that must be refused
 * has std::nullopt as its expectation.
 */
#include "GlyphOperationCases.h"

#include "GlyphOperations.h"

// A '#' lights its column and other characters leave it dark, so "#..#" lights columns 0 and 3.
// Short lines and missing rows stay blank. There must be no more lines than the glyph has rows, as
// the index is not checked.
GlyphRecord drawnGlyph(const std::vector<std::string>& lines, int width)
{
    GlyphRecord glyph;
    glyph.Width = std::uint8_t(width);
    for (std::size_t row = 0; row < lines.size(); ++row)
        for (std::size_t col = 0; col < lines[row].size(); ++col)
            if (lines[row][col] == '#')
                glyph.Rows[row] |= columnMask(int(col));
    return glyph;
}

namespace {

using Operation = std::function<Result<GlyphRecord>(const GlyphRecord&, int)>;

// The new width is the rightmost lit column plus one plus the gap: "#..#" reaches column 3, so a
// gap of 1 gives 5. A glyph without pixels keeps its width.
Operation autoWidth(int gap)
{
    return [gap](const GlyphRecord& g, int) -> Result<GlyphRecord> { return autoWidthGlyph(g, gap); };
}

// Sets the width and leaves the pixels alone; the cases cover both ends of its byte, 0 and 255.
Operation width(int w)
{
    return [w](const GlyphRecord& g, int) -> Result<GlyphRecord> { return glyphWithWidth(g, w); };
}

// Each lit pixel also lights its right neighbour, so "#..#" becomes "##.##", and a width of 5
// becomes 6. Widths of 16 and more stay as they are. A pixel in column 15 has no neighbour to
// light, so the edit is refused.
Operation bold()
{
    return [](const GlyphRecord& g, int) { return boldGlyph(g); };
}

// Passes the height on, because the last row of the font bounds a shift down: at height 4, rows 0
// and 1 can move down by 2 to rows 2 and 3, while at height 3 a pixel in row 2 cannot move at all.
Operation shift(ShiftDirection direction, int steps)
{
    return [=](const GlyphRecord& g, int height) { return shiftedWithinCell(g, direction, steps, height); };
}

// edit's --align-left leaves the width as --auto-width gives it by default.
Operation alignLeft(int column)
{
    // In the first align case the leftmost lit column 3 moves to 1, so the rightmost goes from 5
    // to 3 and the width becomes 3 + 1 + 1 = 5.
    return [column](const GlyphRecord& g, int) { return alignedLeftGlyph(g, column, DefaultAutoWidthGap); };
}

// The document's own operations, as the editor's menus run them.
Operation onDocument(bool (FontDocument::*operation)(int))
{
    // These operations change a document in place, so the glyph goes into slot 0 of a fresh one
    // with the case's height and is read back after the call. The bool they return is dropped; the
    // glyph alone decides the case.
    return [operation](const GlyphRecord& g, int height) -> Result<GlyphRecord> {
        FontDocument font;
        GlyphTable table{};
        table[0] = g;
        font.replaceFont(table, std::uint8_t(height), {});
        (font.*operation)(0);
        return font.glyph(0);
    };
}

// One row with columns 0 to 15 lit, the whole width of a cell.
const std::string Full = "################";

} // namespace

const std::vector<GlyphOperationCase>& glyphOperationCases()
{
    // Built on the first call, which must come after Full is initialized. Some cases carry pixels
    // outside the width to show that they survive: inverting "#..#.#" at width 4 gives ".##..#",
    // where columns 0 to 3 change and column 5 stays. Flipping "#.....#" horizontally at width 3
    // moves column 0 to 2 and leaves column 6.
    static const std::vector<GlyphOperationCase> cases = {
        {"AutoWidthDefaultGapOfOne", 8, {{"#..#", ".##"}, 9}, autoWidth(1), {"--auto-width"}, DrawnGlyph{{"#..#", ".##"}, 5}},
        {"AutoWidthGapZero", 8, {{"..#", "#"}, 2}, autoWidth(0), {"--auto-width=0"}, DrawnGlyph{{"..#", "#"}, 3}},
        {"AutoWidthGapFour", 8, {{"#"}, 0}, autoWidth(4), {"--auto-width=4"}, DrawnGlyph{{"#"}, 5}},
        {"AutoWidthFindsTheRightmostColumnInAnyRow", 8, {{"#", "", "", ".......#"}, 3}, autoWidth(1), {"--auto-width"},
         DrawnGlyph{{"#", "", "", ".......#"}, 9}},
        {"AutoWidthOfAFullRowReachesTwenty", 8, {{Full}, 16}, autoWidth(4), {"--auto-width=4"}, DrawnGlyph{{Full}, 20}},
        {"AutoWidthOfAnEmptyGlyphKeepsItsWidth", 8, {{}, 7}, autoWidth(1), {"--auto-width"}, DrawnGlyph{{}, 7}},
        {"AutoWidthNarrowsAWideGlyph", 8, {{"##"}, 200}, autoWidth(1), {"--auto-width=1"}, DrawnGlyph{{"##"}, 3}},
        {"WidthZero", 8, {{"#"}, 6}, width(0), {"--width", "0"}, DrawnGlyph{{"#"}, 0}},
        {"WidthAboveSixteen", 8, {{"#"}, 6}, width(255), {"--width", "255"}, DrawnGlyph{{"#"}, 255}},
        {"BoldWidensEachRowAndTheWidth", 8, {{"#.#", ".#", "#..#"}, 5}, bold(), {"--bold"},
         DrawnGlyph{{"####", ".##", "##.##"}, 6}},
        {"BoldKeepsAWidthOfSixteen", 8, {{"..............#"}, 16}, bold(), {"--bold"}, DrawnGlyph{{"..............##"}, 16}},
        {"BoldKeepsAWiderWidth", 8, {{"#"}, 40}, bold(), {"--bold"}, DrawnGlyph{{"##"}, 40}},
        {"BoldOfAnEmptyGlyphOnlyWidens", 8, {{}, 3}, bold(), {"--bold"}, DrawnGlyph{{}, 4}},
        {"BoldRefusesAPixelInColumnFifteen", 8, {{"#", "", "...............#"}, 16}, bold(), {"--bold"}, std::nullopt},
        {"ShiftRightByTwo", 8, {{"#..#"}, 8}, shift(ShiftDirection::Right, 2), {"--shift", "right=2"},
         DrawnGlyph{{"..#..#"}, 8}},
        {"ShiftLeftByOne", 8, {{".#", "..#"}, 8}, shift(ShiftDirection::Left, 1), {"--shift", "left"},
         DrawnGlyph{{"#", ".#"}, 8}},
        {"ShiftUpByThree", 8, {{"", "", "", "#", ".#"}, 8}, shift(ShiftDirection::Up, 3), {"--shift", "up=3"},
         DrawnGlyph{{"#", ".#"}, 8}},
        {"ShiftDownToTheLastRowOfTheHeight", 4, {{"#", ".#"}, 8}, shift(ShiftDirection::Down, 2), {"--shift", "down=2"},
         DrawnGlyph{{"", "", "#", ".#"}, 8}},
        {"ShiftRightRefusesColumnFifteen", 8, {{"#", "...............#"}, 8}, shift(ShiftDirection::Right, 1),
         {"--shift", "right"}, std::nullopt},
        {"ShiftLeftRefusesColumnZero", 8, {{".#", "#"}, 8}, shift(ShiftDirection::Left, 1), {"--shift", "left=1"},
         std::nullopt},
        {"ShiftLeftByTwoRefusesColumnOne", 8, {{".#"}, 8}, shift(ShiftDirection::Left, 2), {"--shift", "left=2"},
         std::nullopt},
        {"ShiftUpRefusesTheTopRow", 8, {{"#"}, 8}, shift(ShiftDirection::Up, 1), {"--shift", "up"}, std::nullopt},
        {"ShiftDownRefusesTheLastRowOfTheHeight", 3, {{"", "", "#"}, 8}, shift(ShiftDirection::Down, 1),
         {"--shift", "down"}, std::nullopt},
        {"ShiftDownBeyondTheHeightRefusesEverything", 3, {{"#"}, 8}, shift(ShiftDirection::Down, 3),
         {"--shift", "down=3"}, std::nullopt},
        {"AlignLeftMovesTheFirstLitColumnLeftToN", 8, {{"...#.#", "....#"}, 9}, alignLeft(1), {"--align-left=1"},
         DrawnGlyph{{".#.#", "..#"}, 5}},
        {"AlignLeftMovesTheFirstLitColumnRightToN", 8, {{"#.#"}, 3}, alignLeft(2), {"--align-left=2"},
         DrawnGlyph{{"..#.#"}, 6}},
        {"AlignLeftDefaultsToColumnZero", 8, {{"..#"}, 3}, alignLeft(0), {"--align-left"}, DrawnGlyph{{"#"}, 2}},
        {"AlignLeftFindsTheFirstLitColumnInAnyRow", 16, {{"....#", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "..#"}, 1},
         alignLeft(0), {"--align-left=0"}, DrawnGlyph{{"..#", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "#"}, 4}},
        {"AlignLeftOfAnEmptyGlyphKeepsItsWidth", 8, {{}, 7}, alignLeft(3), {"--align-left=3"}, DrawnGlyph{{}, 7}},
        {"AlignLeftOfAnAlignedGlyphOnlySetsItsWidth", 8, {{".##"}, 12}, alignLeft(1), {"--align-left=1"},
         DrawnGlyph{{".##"}, 4}},
        {"AlignLeftRefusesAPixelPushedPastColumnFifteen", 8, {{".", "#.............#"}, 16}, alignLeft(2),
         {"--align-left=2"}, std::nullopt},
        {"ClearKeepsTheWidth", 8, {{"##", Full}, 9}, onDocument(&FontDocument::clearGlyph), {"--clear"},
         DrawnGlyph{{}, 9}},
        {"InvertWithinTheWidthAndHeight", 2, {{"#..#.#", "....#"}, 4}, onDocument(&FontDocument::invertGlyph),
         {"--invert"}, DrawnGlyph{{".##..#", "#####"}, 4}},
        {"FlipHorizontallyWithinTheWidth", 8, {{"#.....#", "##"}, 3}, onDocument(&FontDocument::flipGlyphHorizontally),
         {"--flip", "h"}, DrawnGlyph{{"..#...#", ".##"}, 3}},
        {"FlipVerticallyWithinTheHeight", 3, {{"#", "##"}, 8}, onDocument(&FontDocument::flipGlyphVertically),
         {"--flip", "v"}, DrawnGlyph{{"", "##", "#"}, 8}},
    };
    // The static table lives until the program ends, so callers may keep references to its cases.
    return cases;
}
