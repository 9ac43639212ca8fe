#pragma once

#include "FontDocument.h"
#include "Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// No font file comes near this; it also bounds reading a special file that never ends.
inline constexpr std::size_t MaxFontFileSize = 16u * 1024u * 1024u;

// Why a file longer than the limit was refused: "larger than 16 MiB" for the font limit.
std::string tooLargeReason(std::size_t limit);

// Bytes of a font of the given height (0 to 255) without its trailer: 95 + 188 * height.
std::size_t fontSizeWithoutTrailer(int height);

// Offset of the first row of the glyph with the given code (33 to 126) in a font of the given height.
std::size_t glyphRowsOffset(int height, int code);

// A pixel row as the file stores it: a little-endian 16-bit word, low byte first.
inline constexpr std::size_t RowBytes = 2;
std::array<std::uint8_t, RowBytes> rowBytes(std::uint32_t row);
std::uint32_t rowFromBytes(std::uint8_t low, std::uint8_t high);

// The font the bytes hold: height, widths, rows and trailer (no file name). Refused, of kind
// Truncated (fewer bytes than the height byte asks for; an empty file too), HeightTooLarge (a
// height byte above 16), TooLarge (more than MaxFontFileSize bytes) or OutOfMemory, with the
// reason in English ("truncated: 3 bytes, but the height 8 needs 1599").
Result<FontDocument> readFont(std::span<const std::uint8_t> bytes);

// The document's bytes: exactly FontHeight rows per glyph, then the whole trailer.
// A FontHeight above 16 is written as 16, with the 16 rows the glyphs hold.
std::vector<std::uint8_t> writeFont(const FontDocument& document);
