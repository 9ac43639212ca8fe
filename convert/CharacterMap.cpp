/*
 * Turns the text of a map file into a table of one character per slot, and lists the slots in the
 * order of that table. parseCharacterMap walks the text line by line, has parseCharacter read the
 * second field, and writes into a map that starts with each slot holding its own code's character,
 * so slots the text leaves out keep theirs. The first bad line ends the parse with its number, and
 * no half-filled map gets out.
 */
#include "CharacterMap.h"

#include "Unicode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

namespace {

constexpr char32_t MaxCodePoint = 0x10FFFF;
constexpr std::string_view PangramComment = "# Pangram:";

std::string_view trimmed(std::string_view text)
{
    // Taking '\r' as blank lets files with CRLF line ends parse like the others. The result is a
    // view into the caller's text and lives no longer than it.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

Result<char32_t> parseCharacter(std::string_view field)
{
    // A lone "U" or "+" is too short for the prefix and is read below as the character itself.
    if (field.size() >= 2 && (field.substr(0, 2) == "U+" || field.substr(0, 2) == "u+")) {
        unsigned value = 0;
        const auto digits = field.substr(2);
        if (digits.empty())
            return failure(quoted(field) + " is an empty code point");
        // from_chars stops at the first character that is no hex digit, so the check that end
        // reached the last one is what refuses "U+41G". A number too large for unsigned comes back
        // as an error, and the surrogates are refused because no character has them.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (error != std::errc{} || end != digits.data() + digits.size() || value > MaxCodePoint
            || (value >= 0xD800 && value <= 0xDFFF))
            return failure(quoted(field) + " is not a character's U+ number");
        return char32_t(value);
    }
    const auto decoded = decodeUtf8(field);
    if (!decoded)
        return failure("the character is not valid UTF-8");
    // The decoder gives the first character and its length in bytes; any bytes left over, as in
    // "ab", mean the field held more.
    if (decoded->Length != field.size())
        return failure(quoted(field) + " is more than one character");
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

std::vector<int> codesInMapOrder(const CharacterMap& map)
{
    std::vector<int> codes;
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        codes.push_back(code);
    // Tuples compare by group first, then by character. With slot 65 moved to U+0411, 66 to U+0401
    // and 67 left alone, the ranks are (0, 0x411), (1, 0x401) and (2, 67), so 65 comes before 66
    // although its character is the higher one.
    const auto rank = [&map](int code) {
        const char32_t character = map.character(code);
        if (character == char32_t(code))
            return std::tuple(2, char32_t(code));
        const bool firstLetters = character >= U'\u0410' && character <= U'\u044F';
        return std::tuple(firstLetters ? 0 : 1, character);
    };
    std::stable_sort(codes.begin(), codes.end(), [&rank](int a, int b) { return rank(a) < rank(b); });
    return codes;
}

Result<CharacterMap> parseCharacterMap(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    const auto refusal = [](int line, const std::string& reason) { return failure("line " + std::to_string(line) + ": " + reason); };
    CharacterMap map;
    // The line that set each slot; lines count from 1, so 0 means not given yet.
    std::array<int, GlyphCount> givenOnLine{};
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Tested before the comment skip, which would swallow this line too. A later pangram
        // replaces an earlier one.
        if (line.starts_with(PangramComment)) {
            const std::string_view pangram = trimmed(line.substr(PangramComment.size()));
            if (!decodeUtf8Text(pangram))
                return refusal(lineNumber, "the pangram is not valid UTF-8");
            map.setPangram(std::string(pangram));
            continue;
        }
        if (line.empty() || line.front() == '#')
            continue;

        const auto gap = line.find_first_of(" \t");
        if (gap == std::string_view::npos)
            return refusal(lineNumber, "expected \"CODE CHAR\" or \"CODE U+XXXX\"");
        const std::string_view codeField = line.substr(0, gap);
        // Never empty: the line is trimmed, so something other than a blank follows the gap. A
        // space as the character therefore has to be written "U+0020".
        const std::string_view charField = trimmed(line.substr(gap));
        int code = 0;
        const auto [codeEnd, codeError] = std::from_chars(codeField.data(), codeField.data() + codeField.size(), code);
        if (codeError != std::errc{} || codeEnd != codeField.data() + codeField.size()
            || code < FirstCode || code >= FirstCode + GlyphCount)
            return refusal(lineNumber, quoted(codeField) + " is not a code from 33 to 126");
        const auto character = parseCharacter(charField);
        if (!character)
            return refusal(lineNumber, character.error().message);
        int& earlier = givenOnLine[std::size_t(code - FirstCode)];
        if (earlier != 0)
            return refusal(lineNumber, "code " + std::to_string(code) + " is given twice, on lines " + std::to_string(earlier)
                                           + " and " + std::to_string(lineNumber));
        earlier = lineNumber;
        map.assign(code, *character);
    }
    return map;
}
