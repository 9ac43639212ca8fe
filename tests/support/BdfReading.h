#pragma once

// A test's own reading of BDF text, such as pcf2bdf writes: enough to tell where each pixel of a
// glyph lies and how far it advances, with nothing taken from the code under test.

#include <map>
#include <string>
#include <utility>
#include <vector>

struct BdfCharacter {
    int Advance = 0;
    int Width = 0, Height = 0, OffsetX = 0, OffsetY = 0;  // BBX
    std::vector<std::string> Rows;                        // BITMAP, hexadecimal, top row first

    bool lit(int x, int y) const;  // within the BBX, y = 0 its top row
    // Every lit pixel as (row, column) of a cell whose top row lies `ascent` rows above the baseline.
    std::vector<std::pair<int, int>> cellPixels(int ascent) const;
};

struct BdfReading {
    int Ascent = 0;
    int Descent = 0;
    std::map<long, BdfCharacter> Characters;  // by ENCODING
};

BdfReading parseBdf(const std::string& text);

// pcf2bdf's reading of a PCF font (gzip-compressed or not), parsed.
BdfReading readWithPcf2bdf(const std::string& path);
