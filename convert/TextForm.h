#pragma once

#include "CharacterMap.h"
#include "FontDocument.h"
#include "Result.h"

#include <cstddef>
#include <string>
#include <string_view>

// The text form: a font as UTF-8 text that reads well in a diff and comes back byte for byte.
//
//   dravik-font text form 1
//   height 12
//
//   glyph 33 ! width 5
//   ....#...........      (height lines of 16: '#' lit, '.' off)
//   ...
//   trailer 4
//   deadbeef              (32 bytes a line, in hexadecimal)
//
// The character after the code is for the reader only: the code says which glyph it is.
inline constexpr std::string_view TextFormSignature = "dravik-font text form 1";

// The text form of the largest font a load reads is about twice its size (two digits and a
// 32nd of a line end for each trailer byte): a source of up to this size is read, so that every
// font written as text comes back.
inline constexpr std::size_t MaxTextFormSize = 34u * 1024u * 1024u;

std::string writeTextForm(const FontDocument& font, const CharacterMap& map = {});

// Every glyph once, in any order; the height and the trailer's length must agree with what follows.
// Refused with "line N: " and the reason.
Result<FontDocument> parseTextForm(std::string_view text);
