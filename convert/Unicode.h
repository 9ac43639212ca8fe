#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading UTF-8, which the command line, map files and the text form are in (writing it is the
// font core's, Utf8.h), and characters as messages name them.

// The character at the start of text and how many bytes it takes, or none for a malformed
// sequence (overlong forms, surrogates and values above U+10FFFF included).
struct DecodedCharacter {
    char32_t Character = 0;
    std::size_t Length = 0;
};
std::optional<DecodedCharacter> decodeUtf8(std::string_view text);

// A whole text's characters, or none when any of it is malformed.
std::optional<std::u32string> decodeUtf8Text(std::string_view text);

// "U+0041" form of a character, four hexadecimal digits at least.
std::string codePointName(char32_t character);

// How a character is named in a message: itself where it can be printed, else its U+ form.
std::string characterLabel(char32_t character);

// "U+044F я", or only "U+0009" for a character that cannot be printed.
std::string describeCharacter(char32_t character);

// A field of the user's text between double quotes, as a message shows it.
std::string quoted(std::string_view text);
