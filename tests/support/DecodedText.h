#pragma once

// A test's own UTF-8 text as characters, to compare with what a map or a layout gives them.

#include "Unicode.h"

#include <string>
#include <string_view>

// The text must be valid UTF-8: it is the test's own.
inline std::u32string decoded(std::string_view text)
{
    std::u32string out;
    while (!text.empty()) {
        const auto character = decodeUtf8(text);
        out += character->Character;
        text.remove_prefix(character->Length);
    }
    return out;
}
