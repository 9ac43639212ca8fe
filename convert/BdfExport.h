#pragma once

#include "CharacterMap.h"
#include "ExportOutput.h"
#include "FontDocument.h"

#include <optional>
#include <string>

struct BdfExportOptions {
    // The character each slot stands for: its ENCODING.
    CharacterMap Map;
    // Rows above the baseline, 0 to the height; unset, the whole height.
    std::optional<int> Baseline;
    // The family in the font's name, e.g. the file's base name.
    std::string Family = "Game";
};

// BDF 2.1 as FreeType and the X font tools read it: one character per glyph, DWIDTH its width,
// every bitmap 16 x H with its top row at the ascent line, FONT_ASCENT the baseline and
// FONT_DESCENT the rows below it. Refused for a height of 0, a baseline outside 0 to H, and a
// map that gives one character to two slots.
ExportOutput exportBdf(const FontDocument& font, const BdfExportOptions& options);
