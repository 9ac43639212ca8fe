#include "convert/CharacterMap.h"

#include "convert/Unicode.h"

#include <charconv>

namespace {

constexpr char32_t MaxCodePoint = 0x10FFFF;

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::variant<char32_t, std::string> parseCharacter(std::string_view field)
{
    if (field.size() > 2 && (field.substr(0, 2) == "U+" || field.substr(0, 2) == "u+")) {
        unsigned value = 0;
        const auto digits = field.substr(2);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (error != std::errc{} || end != digits.data() + digits.size() || value > MaxCodePoint
            || (value >= 0xD800 && value <= 0xDFFF))
            return "\"" + std::string(field) + "\" is not a character's U+ number";
        return char32_t(value);
    }
    const auto decoded = decodeUtf8(field);
    if (!decoded)
        return std::string("the character is not valid UTF-8");
    if (decoded->Length != field.size())
        return "\"" + std::string(field) + "\" is more than one character";
    return decoded->Character;
}

} // namespace

CharacterMap::CharacterMap()
{
    for (int i = 0; i < GlyphCount; ++i)
        Characters_[std::size_t(i)] = char32_t(FirstCode + i);
}

bool CharacterMap::isIdentity() const
{
    return *this == CharacterMap{};
}

std::variant<CharacterMap, CharacterMapError> parseCharacterMap(std::string_view text)
{
    CharacterMap map;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;

        const auto gap = line.find_first_of(" \t");
        if (gap == std::string_view::npos)
            return CharacterMapError{lineNumber, "expected \"CODE CHAR\" or \"CODE U+XXXX\""};
        const std::string_view codeField = line.substr(0, gap);
        const std::string_view charField = trimmed(line.substr(gap));
        int code = 0;
        const auto [codeEnd, codeError] = std::from_chars(codeField.data(), codeField.data() + codeField.size(), code);
        if (codeError != std::errc{} || codeEnd != codeField.data() + codeField.size()
            || code < FirstCode || code >= FirstCode + GlyphCount)
            return CharacterMapError{lineNumber, "\"" + std::string(codeField) + "\" is not a code from 33 to 126"};
        const auto character = parseCharacter(charField);
        if (const auto* reason = std::get_if<std::string>(&character))
            return CharacterMapError{lineNumber, *reason};
        map.assign(code, std::get<char32_t>(character));
    }
    return map;
}
