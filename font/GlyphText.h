#pragma once

#include "FontDocument.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// How a glyph's pixels and a trailer's bytes are written as text, wherever a person reads them:
// the text form, diff and the clipboard.

inline constexpr char LitMark = '#';
inline constexpr char OffMark = '.';

// All 16 columns of one row, LitMark where lit, else OffMark.
std::string rowText(const GlyphRecord& glyph, int row);

inline constexpr std::size_t TrailerBytesPerLine = 32;

// The bytes of the trailer's line that starts at first (a multiple of TrailerBytesPerLine), two
// lower-case hexadecimal digits each, without gaps.
std::string trailerHexLine(std::span<const std::uint8_t> trailer, std::size_t first);
