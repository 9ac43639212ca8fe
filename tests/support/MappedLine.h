#pragma once

// What a line of text set through a character map should look like, built by the test from the
// slots' rows and widths alone, and the map that comes with the programs.

#include "CharacterMap.h"
#include "FontDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The Russian layout's map as the source tree holds it.
// A map file as the parser reads it; a map it refuses fails the test.
inline CharacterMap readMapFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const auto parsed = parseCharacterMap(text.str());
    if (!parsed)
        ADD_FAILURE() << path << ": " << parsed.error().message;
    return parsed.value_or(CharacterMap{});
}

inline CharacterMap shippedJcukenMap()
{
    return readMapFile(DRAVIK_SOURCE_MAPS "/jcuken.map");
}

struct ExpectedLine {
    int Width = 0;
    int Height = 0;
    std::vector<bool> Lit;
    bool lit(int x, int y) const { return Lit[std::size_t(y * Width + x)]; }
};

// Each character drawn from the one slot whose letter it is (the text must hold no other), its
// top row at the top of the line, the pen moved on by the slot's width; a space moves it by space.
inline ExpectedLine expectedLine(const FontDocument& font, const std::u32string& text, const CharacterMap& map, int space)
{
    struct Placed {
        int glyph;
        int x;
    };
    std::vector<Placed> placed;
    int pen = 0;
    int width = 0;
    for (const char32_t c : text) {
        if (c == U' ') {
            pen += space;
            width = std::max(width, pen);
            continue;
        }
        int slot = -1;
        for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
            if (map.character(code) == c)
                slot = code - FirstCode;
        }
        EXPECT_GE(slot, 0) << "U+" << std::hex << unsigned(c) << " is in no slot";
        if (slot < 0)
            continue;
        placed.push_back({slot, pen});
        for (int row = 0; row < font.FontHeight(); ++row)
            for (int col = 0; col < GlyphColumns; ++col)
                if (font.pixel(slot, row, col))
                    width = std::max(width, pen + col + 1);
        pen += font.glyph(slot).Width;
        width = std::max(width, pen);
    }
    ExpectedLine line{width, font.FontHeight(), std::vector<bool>(std::size_t(width * font.FontHeight()))};
    for (const Placed& p : placed)
        for (int row = 0; row < line.Height; ++row)
            for (int col = 0; col < GlyphColumns; ++col)
                if (font.pixel(p.glyph, row, col))
                    line.Lit[std::size_t(row * width + p.x + col)] = true;
    return line;
}
