#pragma once

// The advance of each glyph of a BDF font as its DWIDTH line gives it. FreeType's BDF driver
// clamps a negative advance to 0 and a large one to 65535 and keeps no trace of the line, so
// the import reads the line itself to refuse such a glyph with the source's own number.

#include <map>
#include <set>
#include <string_view>

// For each ENCODING among wanted, the x of the glyph's DWIDTH line; glyphs without one (they
// take the font's) and encodings not wanted are left out, so the map stays small whatever the
// font holds.
std::map<unsigned long, long long> bdfAdvances(std::string_view text, const std::set<unsigned long>& wanted);
