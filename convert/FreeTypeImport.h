#pragma once

#include "convert/SourceGlyphs.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>

// The glyphs of a BDF, PCF (gzip-compressed too), TrueType or OpenType font, read through
// FreeType: the strike nearest options.PixelSize of a bitmap font, or a scalable font rendered
// in monochrome at that size. Slots take their characters from options.Map. Placement: the
// top row of the cell is the font's ascent line, column 0 the origin. A string when FreeType
// cannot read the font at all.
std::variant<SourceGlyphs, std::string> readFreeTypeGlyphs(std::span<const std::uint8_t> bytes,
                                                           const ImportOptions& options);
