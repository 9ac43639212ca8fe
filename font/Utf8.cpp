/*
 * Encodes one code point as one to four UTF-8 bytes, the length chosen by its value after
 * unencodable values are replaced.
 */
#include "Utf8.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isCharacter(char32_t value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace

std::string encodeUtf8(char32_t character)
{
    const char32_t c = isCharacter(character) ? character : Replacement;
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        // The lead byte takes the high bits and each following byte six more: U+00E9 becomes C3
        // A9.
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}
