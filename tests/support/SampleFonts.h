#pragma once

// Documents for tests, without Qt, so that the font core's own tests can use them too.

#include "font/FontDocument.h"

#include <cstddef>

// A font with recognisable widths and rows: glyph i has width 1 + i % 16 and row r = pattern(i, r).
FontDocument sampleFont(int height, std::size_t trailerSize = 0);
