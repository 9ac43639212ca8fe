#pragma once

#include "FontDocument.h"
#include "Result.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Which character of a source font goes into each of the 94 slots, and which character a slot
// stands for when a font is exported. Unless a map says otherwise, a slot holds the character
// of its own code.
class CharacterMap {
public:
    CharacterMap();

    char32_t character(int code) const { return Characters_[std::size_t(code - FirstCode)]; }
    void assign(int code, char32_t character) { Characters_[std::size_t(code - FirstCode)] = character; }
    bool isIdentity() const;

    // A sentence in the map's language that its header names for a first look at a font laid out
    // by it (UTF-8; empty when it names none). Not part of what the map places: equal maps may
    // name different ones.
    const std::string& pangram() const { return Pangram_; }
    void setPangram(std::string text) { Pangram_ = std::move(text); }

    bool operator==(const CharacterMap& other) const { return Characters_ == other.Characters_; }

private:
    std::array<char32_t, GlyphCount> Characters_{};
    std::string Pangram_;
};

// The codes of the 94 slots in the order of the map's characters, for seeing an alphabet whole:
// the slots the map gives another character than their own, the letters А to я first and then
// the rest, each in Unicode order (Ё, ё and the letters of other alphabets where they fall after
// я, the punctuation the map moves by its code); then the slots the map leaves alone, by code.
// Slots of one character keep their codes' order. Without a map, code order.
std::vector<int> codesInMapOrder(const CharacterMap& map);

// A map file is UTF-8 text (a byte order mark at its start is skipped), one slot a line:
// "CODE CHAR" or "CODE U+XXXX", the code decimal (33 to 126). Blank lines and lines starting with
// '#' are skipped, except "# Pangram: TEXT", which names the map's pangram; a slot given twice is refused. A failure starts with the line: "line 3: ...".
Result<CharacterMap> parseCharacterMap(std::string_view text);
