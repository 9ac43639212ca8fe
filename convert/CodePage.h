#pragma once

// The characters of a Windows code page, as the system's own conversion gives them: iconv on
// POSIX systems (CodePageIconv.cpp), MultiByteToWideChar on Windows (CodePageWindows.cpp).

#include "Result.h"

#include <array>

// What each byte stands for alone in the code page; 0 for a byte that stands for no character
// by itself (a lead byte of a double-byte code page, or a byte the code page leaves undefined).
using CodePageCharacters = std::array<char32_t, 256>;

// Fails when this system cannot convert from that code page.
Result<CodePageCharacters> codePageCharacters(unsigned codePage);
