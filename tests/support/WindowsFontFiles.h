#pragma once

// Windows bitmap fonts laid out byte by byte by the tests themselves: a .fnt (versions 2 and 3 of
// the format) and a .fon, a 16-bit Windows executable whose resources hold one .fnt for each of
// its faces. Nothing here goes through FreeType or the code under test.

#include "Bytes.h"

#include <optional>
#include <string>
#include <vector>

// One glyph: its rows drawn from the top, '#' lit, as many as the face is high (rows not drawn
// are off), and its width, the advance too.
struct FntGlyph {
    unsigned Code = 0;
    int Width = 0;
    std::vector<std::string> Rows;
};

struct FntFace {
    int Version = 0x300;  // 0x200 or 0x300
    int Charset = 204;
    int PixelHeight = 13;
    int Ascent = 11;
    int Points = 10;
    unsigned FirstCode = 32;
    unsigned LastCode = 255;
    std::string Name = "Crafted";
    // Every code from FirstCode to LastCode not given here is blank, BlankWidth wide.
    std::vector<FntGlyph> Glyphs;
    int BlankWidth = 4;
    // A hostile face: every glyph's entry claims this width, and one bitmap of a single column
    // strip serves them all.
    std::optional<int> ClaimedWidth;
};

Bytes windowsFnt(const FntFace& face);

// A .fon with a FONT resource for each face, in the order given.
Bytes windowsFon(const std::vector<FntFace>& faces);

// A .fon of two Cyrillic faces, "Cyrillic", 12 and 16 pixels high, each with a Ж (byte 0xC6 of
// code page 1251) as wide as half its height and lit in its top row.
Bytes cyrillicFon();
