#pragma once

// Small fonts laid out byte by byte by the tests themselves, with whatever metrics a test needs:
// the hostile ones that claim huge boxes or advances, and ordinary ones to seed the fuzzer.
// Nothing here goes through FreeType or the code under test.

#include "Bytes.h"

#include <string>
#include <vector>

// One glyph of a bitmap font: a box of Columns x Rows pixels whose bottom left corner lies at
// (Left, Bottom) from the origin on the baseline, and its advance. Lit: Rows strings of '#'
// and '.' from the top, or empty for a box with no pixels given (a BDF then gets blank rows
// of the box's width, a PCF no bitmap data at all).
struct CraftedGlyph {
    unsigned Code = 0;
    long Columns = 0;
    long Rows = 0;
    long Left = 0;
    long Bottom = 0;
    long Advance = 0;
    std::vector<std::string> Lit;
    // More codes that the same glyph stands for (PCF only): one bitmap shared by many slots.
    std::vector<unsigned> AlsoCodes;
    // Every pixel of the box lit, whatever Lit says (PCF only).
    bool Solid = false;
};

// A BDF font with the given ascent and descent.
std::string craftedBdf(const std::vector<CraftedGlyph>& glyphs, int ascent, int descent);

// A PCF font (uncompressed metrics, Unicode encoding of codes 0 to 255). Each glyph's box is
// stored as 16-bit bearings, so a box can claim up to 65535 x 65534 pixels.
Bytes craftedPcf(const std::vector<CraftedGlyph>& glyphs, int ascent, int descent);

// A TrueType font whose glyph for every code from 33 to 126 is a square of squareUnits font
// units with its corner on the origin, at unitsPerEm; ascent and descent in font units.
Bytes craftedTrueType(int unitsPerEm, int squareUnits, int ascentUnits, int descentUnits);

// The bytes as a gzip stream, as Debian ships its PCF fonts.
Bytes gzipped(const Bytes& bytes);
// A gzip stream's content, such as a PCF font that Debian ships compressed.
Bytes gunzipped(const Bytes& bytes);

// The same glyph for every code from 33 to 126.
std::vector<CraftedGlyph> everyCode(const CraftedGlyph& glyph);
