#pragma once

#include <string>

// The UTF-8 bytes of a character, for the conversions' texts and the system's names alike. A value
// that is no character (a surrogate, or beyond U+10FFFF) gives those of U+FFFD, the replacement
// character, so that the text stays valid UTF-8.
std::string encodeUtf8(char32_t character);
