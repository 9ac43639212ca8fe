#pragma once

// Documents for the tests and the benchmarks, without Qt, so that the font core's own tests can use them too.

#include "FontDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A font with recognisable widths and rows: glyph i has width 1 + i % 16 and row r = pattern(i, r).
FontDocument sampleFont(int height, std::size_t trailerSize = 0);

// A font as a file of the game would hold it: every glyph different, widths from 0 to 255
// (0, 255 and 1 to 16 among them), scattered pixels in the rows of its height only, and a
// patterned trailer.
FontDocument gameLikeFont(int height, std::size_t trailerSize);
