#pragma once

// Glyph cells built from a test-side reading of a font, to hold the importer's output against.

#include "FontDocument.h"

#include <utility>
#include <vector>

struct ExpectedCell {
    GlyphRecord Record;     // the pixels that fall inside 16 x height
    bool Outside = false;   // some lit pixel falls outside
};

inline ExpectedCell expectedCell(const std::vector<std::pair<int, int>>& pixels, int advance, int height)
{
    ExpectedCell cell;
    cell.Record.Width = std::uint8_t(advance);
    for (const auto& [row, col] : pixels) {
        if (row < 0 || row >= height || col < 0 || col >= GlyphColumns) {
            cell.Outside = true;
            continue;
        }
        cell.Record.Rows[std::size_t(row)] |= 0x8000u >> col;
    }
    return cell;
}

// Compares pixels and width, not the code, which the font gives each slot itself.
inline bool sameGlyph(const GlyphRecord& a, const GlyphRecord& b)
{
    return a.Rows == b.Rows && a.Width == b.Width;
}
