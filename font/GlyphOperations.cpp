/*
 * Derives changed glyphs from given records, and pastes or swaps glyphs in a font. The functions
 * that take a record leave it alone and return a new one, or a failure where a move or bolding
 * would lose a lit pixel. Alignment chains several of them: shiftedRows moves the pixels, then
 * autoWidthGlyph measures the result and glyphWithWidth stores the width. Pasting and swapping
 * write through FontDocument::setGlyph, which keeps each slot's code.
 */
#include "GlyphOperations.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr std::uint32_t LastColumn = 0x0001u;

// The leftmost lit column counts from bit 15, so the rightmost is the lowest set bit.
int rightmostLitColumn(const GlyphRecord& glyph)
{
    // Starts at -1, which is also the answer for a blank glyph. Each row is searched only down to
    // the best column so far: rows 0x8000 and 0x2000 give 0, then 2.
    int rightmost = -1;
    for (const std::uint32_t row : glyph.Rows)
        for (int col = GlyphColumns - 1; col > rightmost; --col)
            if (row & columnMask(col)) {
                rightmost = col;
                break;
            }
    return rightmost;
}

// One word with a bit for each column lit in at least one row, so that a single mask can test the
// whole glyph; 0 means blank.
std::uint32_t allRows(const GlyphRecord& glyph)
{
    std::uint32_t lit = 0;
    for (const std::uint32_t row : glyph.Rows)
        lit |= row;
    return lit;
}

} // namespace

GlyphRecord autoWidthGlyph(const GlyphRecord& glyph, int gap)
{
    const int rightmost = rightmostLitColumn(glyph);
    if (rightmost < 0)
        return glyph;
    // A rightmost column of 4 with gap 1 gives width 6. The most is 15 + 1 + 4 = 20, wider than
    // the 16 columns.
    return glyphWithWidth(glyph, rightmost + 1 + std::clamp(gap, 0, MaxAutoWidthGap));
}

Result<GlyphRecord> alignedLeftGlyph(const GlyphRecord& glyph, int column, int gap)
{
    const std::uint32_t lit = allRows(glyph);
    if (lit == 0)
        return glyph;
    int leftmost = 0;
    // Ends within the 16 columns because a glyph with nothing lit has already returned.
    while (!(lit & columnMask(leftmost)))
        ++leftmost;
    const int target = std::clamp(column, 0, MaxAlignLeftColumn);
    // Only a move to the right can lose pixels, as the target is never below 0. From column 1 to 3
    // the mask is 0xFFFC, so a lit pixel in column 14 or 15 is refused.
    if (target > leftmost && (lit & ~((AllColumns << (target - leftmost)) & AllColumns)))
        return failure("a lit pixel would be pushed out past column 15");
    const ShiftDirection direction = target < leftmost ? ShiftDirection::Left : ShiftDirection::Right;
    // With the glyph already in place this shifts by 0, and only the width may change.
    return autoWidthGlyph(shiftedRows(glyph, direction, std::abs(target - leftmost), GlyphRowSlots), gap);
}

int widestWidth(std::span<const GlyphRecord> glyphs)
{
    int widest = 0;
    for (const GlyphRecord& glyph : glyphs)
        widest = std::max(widest, int(glyph.Width));
    return widest;
}

GlyphRecord glyphWithWidth(const GlyphRecord& glyph, int width)
{
    GlyphRecord changed = glyph;
    // Clamped before narrowing: 300 becomes 255, where a bare cast would give 44.
    changed.Width = std::uint8_t(std::clamp(width, 0, MaxGlyphWidth));
    return changed;
}

Result<GlyphRecord> boldGlyph(const GlyphRecord& glyph)
{
    if (allRows(glyph) & LastColumn)
        return failure("a lit pixel in column 15 would be pushed out");
    GlyphRecord bold = glyph;
    // The right side reads the row as it was, so strokes grow by exactly one column: 0x8000
    // becomes 0xC000.
    for (std::uint32_t& row : bold.Rows)
        row = (row | row >> 1) & AllColumns;
    if (bold.Width < GlyphColumns)
        ++bold.Width;
    return bold;
}

Result<GlyphRecord> shiftedWithinCell(const GlyphRecord& glyph, ShiftDirection direction, int steps, int height)
{
    // The same limits as in shiftedRows, so that the check covers just the rows that the move will
    // push out.
    const int rows = std::clamp(height, 0, int(GlyphRowSlots));
    const int by = std::clamp(steps, 0, int(GlyphColumns));
    const std::uint32_t lit = allRows(glyph);
    // Clamping the ends lets callers pass a range that starts above row 0: 10 steps down at height
    // 8 asks for -2 to 8 and tests all 8 rows.
    const auto litRowsIn = [&](int from, int to) {
        return std::any_of(glyph.Rows.begin() + std::clamp(from, 0, rows), glyph.Rows.begin() + std::clamp(to, 0, rows),
                           [](std::uint32_t row) { return row != 0; });
    };
    switch (direction) {
    case ShiftDirection::Up:
        if (litRowsIn(0, by))
            return failure("a lit pixel would be pushed out at the top");
        break;
    case ShiftDirection::Down:
        if (litRowsIn(rows - by, rows))
            return failure("a lit pixel would be pushed out below the height");
        break;
    case ShiftDirection::Left:
        // For 2 steps the tested bits are 15 and 14, columns 0 and 1. lit takes in all 16 slots,
        // because shiftedRows moves every slot sideways.
        if (lit & ~(AllColumns >> by))
            return failure("a lit pixel would be pushed out on the left");
        break;
    case ShiftDirection::Right:
        if (lit & ~((AllColumns << by) & AllColumns))
            return failure("a lit pixel would be pushed out past column 15");
        break;
    }
    return shiftedRows(glyph, direction, by, rows);
}

Result<bool> pasteGlyphs(FontDocument& font, std::span<const GlyphRecord> copied, std::span<const int> targets)
{
    // Decided before the first write, so a refusal leaves the font untouched.
    if (copied.empty() || (copied.size() != 1 && copied.size() != targets.size()))
        return failure(std::to_string(copied.size()) + " glyphs copied cannot go onto " + std::to_string(targets.size()));
    // Gathered with |=, which calls setGlyph for each target; a short-circuiting || would stop
    // pasting after the first change.
    bool changed = false;
    for (std::size_t i = 0; i < targets.size(); ++i)
        changed |= font.setGlyph(targets[i], copied[copied.size() == 1 ? 0 : i]);
    return changed;
}

bool swapGlyphs(FontDocument& font, int first, int second)
{
    // A copy, since glyph returns a reference into the table that the next line overwrites. The
    // first write's result serves for both: if the two glyphs already match, neither write changes
    // anything.
    const GlyphRecord was = font.glyph(first);
    const bool changed = font.setGlyph(first, font.glyph(second));
    font.setGlyph(second, was);
    return changed;
}

// The records are copies, so later changes to the font do not reach them; an index given twice
// appears twice.
std::vector<GlyphRecord> glyphsOf(const FontDocument& font, std::span<const int> glyphs)
{
    std::vector<GlyphRecord> records;
    records.reserve(glyphs.size());
    for (const int glyph : glyphs)
        records.push_back(font.glyph(glyph));
    return records;
}
