/*
 * Holds a font in memory and changes it through setters that compare before they write, so that
 * their result tells whether anything differed. The glyph operations edit a copy of a record and
 * hand it to setGlyph, which keeps the slot's code, trims the rows to 16 bits and makes the
 * comparison. replaceFont, setTrailer and setFileName assign without comparing. Indexes are used
 * as given: glyphs must be 0 to 93, rows and columns 0 to 15.
 */
#include "FontDocument.h"

#include <algorithm>
#include <utility>

namespace {

// The mask of the first n columns, from the left.
std::uint32_t leftColumns(int n)
{
    // For n = 3 this is 0xFFFF << 13, cut to 0xE000. n must not exceed 16, or the shift count
    // would be negative; cellWidth sees to that.
    return n <= 0 ? 0u : (AllColumns << (GlyphColumns - n)) & AllColumns;
}

} // namespace

GlyphTable blankGlyphTable()
{
    GlyphTable table{};
    // Slot 0 gets code 33 and slot 93 gets 126.
    for (int i = 0; i < GlyphCount; ++i)
        table[std::size_t(i)].Code = std::uint16_t(FirstCode + i);
    return table;
}

GlyphRecord shiftedRows(const GlyphRecord& glyph, ShiftDirection direction, int steps, int rows)
{
    // Both clamps keep the iterators below inside the array, whatever the caller passes.
    const int moved = std::clamp(rows, 0, int(GlyphRowSlots));
    const int by = std::clamp(steps, 0, int(GlyphColumns));
    GlyphRecord shifted = glyph;
    auto& slots = shifted.Rows;
    switch (direction) {
    case ShiftDirection::Up:
        // With 8 rows and 2 steps, rows 2 to 7 land on 0 to 5 and the fill clears 6 and 7. When by
        // reaches moved, shift_left moves nothing, and the fill then starts at 0 and clears all
        // the moved rows.
        std::shift_left(slots.begin(), slots.begin() + moved, by);
        std::fill(slots.begin() + std::max(0, moved - by), slots.begin() + moved, 0u);
        break;
    case ShiftDirection::Down:
        std::shift_right(slots.begin(), slots.begin() + moved, by);
        std::fill(slots.begin(), slots.begin() + std::min(by, moved), 0u);
        break;
    case ShiftDirection::Left:
        // A slot is 32 bits wide, so pixels pushed past column 0 would survive in the upper half
        // without the mask. To the right they simply drop off bit 0.
        for (std::uint32_t& row : slots)
            row = (row << by) & AllColumns;
        break;
    case ShiftDirection::Right:
        for (std::uint32_t& row : slots)
            row >>= by;
        break;
    }
    return shifted;
}

bool FontDocument::setPixel(int glyph, int row, int col, bool lit)
{
    GlyphRecord& stored = FontTable_[std::size_t(glyph)];
    if (stored.pixel(row, col) == lit)
        return false;
    stored.setPixel(row, col, lit);
    return true;
}

bool FontDocument::setRow(int glyph, int row, std::uint16_t pixels)
{
    std::uint32_t& slot = FontTable_[std::size_t(glyph)].Rows[std::size_t(row)];
    if (slot == pixels)
        return false;
    slot = pixels;
    return true;
}

bool FontDocument::setWidth(int glyph, std::uint8_t width)
{
    std::uint8_t& stored = FontTable_[std::size_t(glyph)].Width;
    if (stored == width)
        return false;
    stored = width;
    return true;
}

bool FontDocument::setHeight(std::uint8_t height)
{
    if (FontHeight_ == height)
        return false;
    FontHeight_ = height;
    return true;
}

bool FontDocument::setGlyph(int glyph, const GlyphRecord& record)
{
    GlyphRecord& stored = FontTable_[std::size_t(glyph)];
    GlyphRecord changed = record;
    // The code and the mask are applied before the comparison, so that a record differing only in
    // its code, or in bits outside the 16 columns, counts as no change.
    changed.Code = stored.Code;
    for (std::uint32_t& row : changed.Rows)
        row &= AllColumns;
    if (changed == stored)
        return false;
    stored = changed;
    return true;
}

void FontDocument::replaceFont(const GlyphTable& table, std::uint8_t height, std::vector<std::uint8_t> trailer)
{
    FontTable_ = table;
    FontHeight_ = height;
    TrailerBuffer_ = std::move(trailer);
}

void FontDocument::setTrailer(std::vector<std::uint8_t> trailer)
{
    TrailerBuffer_ = std::move(trailer);
}

void FontDocument::setFileName(std::string workingDir, std::string fileName)
{
    WorkingDir_ = std::move(workingDir);
    FontFileName_ = std::move(fileName);
}

int FontDocument::cellWidth(int glyph) const
{
    // A stored width can be up to 255, but only 16 columns have pixels. Mirroring and leftColumns
    // both depend on this limit.
    return std::min<int>(FontTable_[std::size_t(glyph)].Width, GlyphColumns);
}

int FontDocument::cellHeight() const
{
    return std::min<int>(FontHeight_, GlyphRowSlots);
}

bool FontDocument::clearGlyph(int glyph)
{
    GlyphRecord cleared = FontTable_[std::size_t(glyph)];
    cleared.Rows.fill(0);
    return setGlyph(glyph, cleared);
}

bool FontDocument::invertGlyph(int glyph)
{
    GlyphRecord inverted = FontTable_[std::size_t(glyph)];
    // A width of 5 gives the mask 0xF800, so a row of 0x8000 becomes 0x7800. Pixels outside the
    // cell are kept, and inverting twice restores the glyph.
    const std::uint32_t cell = leftColumns(cellWidth(glyph));
    for (int row = 0; row < cellHeight(); ++row)
        inverted.Rows[std::size_t(row)] ^= cell;
    return setGlyph(glyph, inverted);
}

bool FontDocument::shiftGlyph(int glyph, ShiftDirection direction)
{
    // Passes all 16 slots and not the font's height, so shifting up can bring in pixels from rows
    // below the height.
    return setGlyph(glyph, shiftedRows(FontTable_[std::size_t(glyph)], direction, 1, GlyphRowSlots));
}

bool FontDocument::flipGlyphHorizontally(int glyph)
{
    GlyphRecord flipped = FontTable_[std::size_t(glyph)];
    const int width = cellWidth(glyph);
    for (std::uint32_t& row : flipped.Rows) {
        // Starts with the columns right of the width, which stay put. With width 5, a row of
        // 0xC000 has columns 0 and 1 lit; they go to 4 and 3, giving 0x1800.
        std::uint32_t mirrored = row & ~leftColumns(width);
        for (int col = 0; col < width; ++col)
            if (row & columnMask(col))
                mirrored |= columnMask(width - 1 - col);
        row = mirrored;
    }
    return setGlyph(glyph, flipped);
}

bool FontDocument::flipGlyphVertically(int glyph)
{
    GlyphRecord flipped = FontTable_[std::size_t(glyph)];
    // Only the rows within the height trade places; reversing all 16 would move a short font's
    // glyph below its visible rows.
    std::reverse(flipped.Rows.begin(), flipped.Rows.begin() + cellHeight());
    return setGlyph(glyph, flipped);
}

bool FontDocument::copyGlyph(int from, int to)
{
    return setGlyph(to, FontTable_[std::size_t(from)]);
}
