/*
 * Turns UTF-8 bytes into code points, and code points into text for messages. decodeUtf8 reads one
 * character at the front of a view and reports its length in bytes; decodeUtf8Text repeats that,
 * dropping the reported bytes, until the view is empty or a character fails. The naming functions
 * stack in the same way: describeCharacter joins what characterLabel and codePointName return.
 */
#include "Unicode.h"

#include "Utf8.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr char32_t MaxCodePoint = 0x10FFFF;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::optional<DecodedCharacter> decodeUtf8(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return DecodedCharacter{lead, 1};

    // The lead byte sets the length, the first payload bits and the least value that needs so many
    // bytes. For 0xC3 0xA9, value starts as 3 and the loop makes it (3 << 6) | 0x29 = 0xE9.
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a character.
        return std::nullopt;
    }
    // Must come before the loop, which reads up to text[length - 1].
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte))
            return std::nullopt;
        value = (value << 6) | (byte & 0x3Fu);
    }
    // 0xC0 0x80 yields 0, below the 0x80 that two bytes are for, so it is refused as overlong.
    // Four bytes can hold up to 0x1FFFFF, hence the upper bound.
    if (value < smallest || value > MaxCodePoint || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return DecodedCharacter{value, length};
}

std::optional<std::u32string> decodeUtf8Text(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        const auto decoded = decodeUtf8(text);
        if (!decoded)
            return std::nullopt;
        characters.push_back(decoded->Character);
        // Length is at least 1 on success, so the loop ends.
        text.remove_prefix(decoded->Length);
    }
    return characters;
}

std::string codePointName(char32_t character)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(character));
    return buffer;
}

std::string characterLabel(char32_t character)
{
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    if (control || character == ' ' || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return codePointName(character);
    return encodeUtf8(character);
}

std::string describeCharacter(char32_t character)
{
    const std::string label = characterLabel(character);
    const std::string name = codePointName(character);
    // The two are equal when characterLabel fell back to the U+ form; joining them then would give
    // "U+0009 U+0009".
    return label == name ? name : name + " " + label;
}

std::string quoted(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 2);
    result += '"';
    result += text;
    result += '"';
    return result;
}
