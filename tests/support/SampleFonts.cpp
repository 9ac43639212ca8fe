/*
 * Both builders compute a full glyph table from the glyph number and row alone, then hand it to
 * replaceFont() with the height and a trailer, so a test can work out any pixel again.
 */
#include "SampleFonts.h"

#include "FontBytes.h"

#include <utility>

FontDocument sampleFont(int height, std::size_t trailerSize)
{
    // Zeroed, so the rows from height on stay blank.
    GlyphTable table{};
    for (int i = 0; i < GlyphCount; ++i) {
        GlyphRecord& glyph = table[std::size_t(i)];
        glyph.Code = std::uint16_t(FirstCode + i);
        glyph.Width = std::uint8_t(1 + i % 16);
        // The unsigned factors make the products wrap rather than overflow; the cast keeps 16 bits
        // after the shift. Glyph 0 has 0 in row 0 and 40503 >> 7 = 316 in row 1.
        for (int row = 0; row < height; ++row)
            glyph.Rows[std::size_t(row)] = std::uint16_t((i * 2654435761u + row * 40503u) >> 7);
    }
    FontDocument font;
    font.replaceFont(table, std::uint8_t(height), fontbytes::trailerBytes(trailerSize));
    return font;
}

FontDocument gameLikeFont(int height, std::size_t trailerSize)
{
    GlyphTable table{};
    for (int i = 0; i < GlyphCount; ++i) {
        GlyphRecord& glyph = table[std::size_t(i)];
        glyph.Code = std::uint16_t(FirstCode + i);
        // The first two glyphs take the ends of a byte's range; glyph 2 then has width 3, and 16
        // is followed by 1.
        glyph.Width = i == 0 ? 0 : i == 1 ? 255 : std::uint8_t(1 + i % 16);
        for (int row = 0; row < height; ++row)
            glyph.Rows[std::size_t(row)] = ((std::uint32_t(i) + 7) * 2654435761u + std::uint32_t(row) * 40503u) >> 16;
    }
    std::vector<std::uint8_t> trailer(trailerSize);
    for (std::size_t k = 0; k < trailerSize; ++k)
        trailer[k] = std::uint8_t(k * 37 + 11);
    FontDocument font;
    font.replaceFont(table, std::uint8_t(height), std::move(trailer));
    return font;
}
