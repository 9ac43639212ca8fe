#pragma once

#include "font/FontDocument.h"

#include <string>
#include <vector>

// The differences between two fonts in the manner of a unified diff: a "---"/"+++" header, then
// a "@@" hunk for the height, for each glyph whose width or pixels differ (with its differing
// rows as '#'/'.' lines), and for the trailer (its differing 32-byte lines in hexadecimal).
// Empty when the fonts are the same file byte for byte.
std::vector<std::string> diffFonts(const FontDocument& a, const FontDocument& b, const std::string& nameA,
                                   const std::string& nameB);
