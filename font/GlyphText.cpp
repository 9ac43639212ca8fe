/*
 * Writes glyph rows as marks and trailer bytes as hexadecimal digits, one line per call and
 * without a line break.
 */
#include "GlyphText.h"

#include <algorithm>

std::string rowText(const GlyphRecord& glyph, int row)
{
    std::string text(GlyphColumns, OffMark);
    for (int col = 0; col < GlyphColumns; ++col) {
        if (glyph.pixel(row, col))
            text[std::size_t(col)] = LitMark;
    }
    return text;
}

std::string trailerHexLine(std::span<const std::uint8_t> trailer, std::size_t first)
{
    constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    // The last line may be short: with 40 bytes, first = 32 gives 8 bytes, 16 digits.
    for (std::size_t k = first; k < std::min(trailer.size(), first + TrailerBytesPerLine); ++k) {
        text += Digits[trailer[k] >> 4];
        text += Digits[trailer[k] & 0xF];
    }
    return text;
}
