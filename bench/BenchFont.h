#pragma once

#include "font/FontDocument.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A full font with every glyph different: widths 1 to 16 in turn and rows of scattered pixels,
// so that showing one glyph after another moves the sliders and lights about half the matrix.
inline FontDocument benchFont(int height, std::size_t trailerSize)
{
    GlyphTable table{};
    for (int i = 0; i < GlyphCount; ++i) {
        GlyphRecord& glyph = table[std::size_t(i)];
        glyph.Code = std::uint16_t(FirstCode + i);
        glyph.Width = std::uint8_t(1 + i % 16);
        for (int row = 0; row < height; ++row)
            glyph.Rows[std::size_t(row)] = std::uint16_t((std::uint32_t(i + 1) * 2654435761u + std::uint32_t(row) * 40503u) >> 9);
    }
    std::vector<std::uint8_t> trailer(trailerSize);
    for (std::size_t k = 0; k < trailerSize; ++k)
        trailer[k] = std::uint8_t(k * 131 + 7);
    FontDocument font;
    font.replaceFont(table, std::uint8_t(height), std::move(trailer));
    return font;
}
