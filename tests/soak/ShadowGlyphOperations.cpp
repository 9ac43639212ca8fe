/*
 * Computes what a glyph's pixels must be after a menu operation, one pixel at a time. For each of
 * the 16 x 16 positions operatedOn decides which pixel of the old glyph ends up there, reading
 * with lit and writing with setLit, which share one layout: column 0 is bit 15.
 */
#include "ShadowGlyphOperations.h"

#include <algorithm>

namespace {

constexpr int Side = 16;

bool lit(const GlyphRecord& glyph, int row, int col)
{
    return (glyph.Rows[row] >> (Side - 1 - col)) & 1u;
}

void setLit(GlyphRecord& glyph, int row, int col, bool on)
{
    const std::uint32_t bit = 1u << (Side - 1 - col);
    glyph.Rows[row] = on ? glyph.Rows[row] | bit : glyph.Rows[row] & ~bit;
}

} // namespace

std::string operationName(GlyphOperation operation)
{
    // Indexed by the enum's value, so the names must stay in the order of GlyphOperation.
    const char* names[] = {"copy",       "paste",      "clear",      "invert",          "shift up",
                           "shift down", "shift left", "shift right", "flip left-right", "flip top-bottom"};
    return names[int(operation)];
}

GlyphRecord operatedOn(GlyphOperation operation, GlyphRecord glyph, int fontHeight)
{
    // Pixels are read from this copy while glyph is overwritten. Without it, shifting down would
    // carry row 0 into row 1, then that same row into row 2, and so on.
    const GlyphRecord before = glyph;
    const int width = std::min<int>(glyph.Width, Side);
    const int height = std::min(fontHeight, Side);
    for (int row = 0; row < Side; ++row)
        for (int col = 0; col < Side; ++col) {
            bool on = lit(before, row, col);
            switch (operation) {
            case GlyphOperation::Clear:
                on = false;
                break;
            case GlyphOperation::Invert:
                on = row < height && col < width ? !on : on;
                break;
            case GlyphOperation::ShiftUp:
                on = row + 1 < Side && lit(before, row + 1, col);
                break;
            case GlyphOperation::ShiftDown:
                on = row > 0 && lit(before, row - 1, col);
                break;
            case GlyphOperation::ShiftLeft:
                on = col + 1 < Side && lit(before, row, col + 1);
                break;
            case GlyphOperation::ShiftRight:
                on = col > 0 && lit(before, row, col - 1);
                break;
            case GlyphOperation::FlipHorizontally:
                // With width 5, column 1 takes column 3 and column 2 keeps its own; columns from 5
                // up stay as they were.
                on = col < width ? lit(before, row, width - 1 - col) : on;
                break;
            case GlyphOperation::FlipVertically:
                on = row < height ? lit(before, height - 1 - row, col) : on;
                break;
            case GlyphOperation::Copy:
            case GlyphOperation::Paste:
                break;
            }
            setLit(glyph, row, col, on);
        }
    return glyph;
}
