#pragma once

#include "ExportOutput.h"
#include "SourceGlyphs.h"
#include "FontDocument.h"

#include <cstdint>
#include <span>
#include <string>
#include <memory>
#include <variant>

// The sheet: the glyphs in the order of an ASCII chart, the glyph of code c in column c mod 16
// and row c / 16 - 2 (codes 32 and 127 stay empty), each cell 16 pixels wide and the font's
// height high, no gaps, lit pixels black on white, every pixel scale x scale.
inline constexpr int SheetColumns = 16;
inline constexpr int SheetRows = 6;
inline constexpr int MaxSheetScale = 32;

// The PNG of a font's sheet; refused for a font of height 0 and a scale outside 1 to 32.
ExportOutput exportPngSheet(const FontDocument& font, int scale);

// The glyphs of a sheet in that layout, at the scale its size tells. Pixels darker than mid-grey
// are lit. Advances: the ink's right edge from the origin plus one (0 for an empty cell), which a
// font imported into does not take.
Result<std::unique_ptr<SourceReader>> readSheetGlyphs(std::span<const std::uint8_t> bytes);
