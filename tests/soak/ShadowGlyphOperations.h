#pragma once

#include "FontDocument.h"

#include <string>

// What the glyph menus and their keys offer, in the order the menu lists them.
enum class GlyphOperation {
    Copy, Paste, Clear, Invert, ShiftUp, ShiftDown, ShiftLeft, ShiftRight, FlipHorizontally, FlipVertically
};
inline constexpr int GlyphOperationCount = 10;

std::string operationName(GlyphOperation operation);

// The glyph after an operation that changes only its pixels, worked out here on its own: within
// the cell of its width and the font's height where the operation says so, else over all 16 x 16.
GlyphRecord operatedOn(GlyphOperation operation, GlyphRecord glyph, int fontHeight);
