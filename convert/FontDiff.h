#pragma once

#include "CharacterMap.h"
#include "FontDocument.h"

#include <string>
#include <vector>

// The differences between two fonts in the manner of a unified diff: a "---"/"+++" header, then
// a "@@" hunk for the height, for each glyph whose width or pixels differ (with its differing
// rows as '#'/'.' lines), and for the trailer (its differing 32-byte lines in hexadecimal).
// Rows and columns are counted from 1, as the editor's sliders count them, and the first line
// says so. A glyph is named by its code and character, and by the letter the map gives its slot
// where that is another. Empty when the fonts are the same file byte for byte.
std::vector<std::string> diffFonts(const FontDocument& a, const FontDocument& b, const std::string& nameA,
                                   const std::string& nameB, const CharacterMap& map = CharacterMap{});
