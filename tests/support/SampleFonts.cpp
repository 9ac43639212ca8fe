#include "tests/support/SampleFonts.h"

#include "font/FontFormat.h"
#include "tests/support/FontBytes.h"

#include <cstdint>
#include <vector>

FontDocument sampleFont(int height, std::size_t trailerSize)
{
    GlyphTable table{};
    for (int i = 0; i < GlyphCount; ++i) {
        GlyphRecord& glyph = table[i];
        glyph.Code = std::uint16_t(FirstCode + i);
        glyph.Width = std::uint8_t(1 + i % 16);
        for (int row = 0; row < height; ++row)
            glyph.Rows[row] = std::uint16_t((i * 2654435761u + row * 40503u) >> 7);
    }
    std::vector<std::uint8_t> trailer = fontbytes::trailerBytes(trailerSize);
    FontDocument font;
    font.replaceFont(table, std::uint8_t(height), std::move(trailer));
    return font;
}
