#pragma once

#include "FontDocument.h"
#include "Result.h"

#include <array>
#include <string>
#include <string_view>

// Which character of a source font goes into each of the 94 slots, and which character a slot
// stands for when a font is exported. Unless a map says otherwise, a slot holds the character
// of its own code.
class CharacterMap {
public:
    CharacterMap();

    char32_t character(int code) const { return Characters_[std::size_t(code - FirstCode)]; }
    void assign(int code, char32_t character) { Characters_[std::size_t(code - FirstCode)] = character; }
    bool isIdentity() const;

    bool operator==(const CharacterMap&) const = default;

private:
    std::array<char32_t, GlyphCount> Characters_{};
};

// A map file is UTF-8 text (a byte order mark at its start is skipped), one slot a line:
// "CODE CHAR" or "CODE U+XXXX", the code decimal (33 to 126). Blank lines and lines starting with
// '#' are skipped; a slot given twice is refused. A failure starts with the line: "line 3: ...".
Result<CharacterMap> parseCharacterMap(std::string_view text);
