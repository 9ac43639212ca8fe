#pragma once

// Font files and documents built byte by byte, so that the tests never depend on a file from elsewhere.

#include "FontDocument.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fontbytes {

// Offsets worked out by hand from the layout rather than taken from the code under test.
inline std::size_t rowOffset(int height, int code, int row)
{
    return 95 + 2 * std::size_t(height) * std::size_t(code - 33) + 2 * std::size_t(row);
}

inline std::vector<std::uint8_t> trailerBytes(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * 7 + 3);
    return bytes;
}

// A font of the given height with every width and row zero, followed by a patterned trailer.
inline std::vector<std::uint8_t> blankFont(int height, std::size_t trailerSize = 0)
{
    std::vector<std::uint8_t> bytes(95 + 188 * std::size_t(height), 0);
    bytes[0] = std::uint8_t(height);
    const std::vector<std::uint8_t> trailer = trailerBytes(trailerSize);
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}

// A document in which nothing is zero, not even the rows beyond any height or the upper bits of a slot,
// so that a field left behind or wrongly cleared by a read shows up.
inline FontDocument patternedDocument()
{
    GlyphTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        GlyphRecord& glyph = table[i];
        glyph.Code = std::uint16_t(1000 + i);
        glyph.Width = std::uint8_t(200 + i % 50);
        for (std::size_t row = 0; row < glyph.Rows.size(); ++row)
            glyph.Rows[row] = 0xA5A50000u | std::uint32_t(i * 16 + row + 1);
    }
    FontDocument document;
    document.replaceFont(table, 12, {0xDE, 0xAD, 0xBE, 0xEF});
    document.setFileName("/fonts/old", "OLD.DAT");
    return document;
}

} // namespace fontbytes
