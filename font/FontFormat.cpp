/*
 * Converts between a FontDocument and the bytes of a font file: a height byte, 94 widths, the rows
 * of each glyph in turn, then a trailer of any length. readFont calls checkSize before anything
 * else, and its indexing relies on the size and height having passed. writeFont lays the parts out
 * in the same order, so bytes that readFont accepts are written back unchanged.
 */
#include "FontFormat.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

constexpr std::size_t HeaderSize = 1 + GlyphCount;  // the height byte and one width per glyph
constexpr std::size_t MiB = 1024 * 1024;

// The height is judged before the length: a first byte of 200 in a short file is reported as a bad
// height, not as the shortage that height would imply.
Result<void> checkSize(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > MaxFontFileSize)
        return failure(tooLargeReason(MaxFontFileSize), ErrorKind::TooLarge);
    const int height = bytes.empty() ? 0 : bytes[0];
    if (!bytes.empty() && height > MaxFontHeight)
        return failure("height " + std::to_string(height) + " is above 16", ErrorKind::HeightTooLarge);
    // An empty file counts as height 0 and is reported as needing 95 bytes.
    if (bytes.empty() || bytes.size() < fontSizeWithoutTrailer(height))
        return failure("truncated: " + std::to_string(bytes.size()) + " bytes, but the height " + std::to_string(height)
                           + " needs " + std::to_string(fontSizeWithoutTrailer(height)),
                       ErrorKind::Truncated);
    return {};
}

} // namespace

std::array<std::uint8_t, RowBytes> rowBytes(std::uint32_t row)
{
    // 0x8001, the two outermost pixels lit, is stored as 0x01 0x80; rowFromBytes reverses this.
    return {std::uint8_t(row & 0xFFu), std::uint8_t((row >> 8) & 0xFFu)};
}

std::uint32_t rowFromBytes(std::uint8_t low, std::uint8_t high)
{
    return std::uint32_t(low) | (std::uint32_t(high) << 8);
}

std::size_t fontSizeWithoutTrailer(int height)
{
    // For height 8: 95 + 94 * 2 * 8 = 1599.
    return HeaderSize + std::size_t(GlyphCount) * RowBytes * std::size_t(height);
}

std::size_t glyphRowsOffset(int height, int code)
{
    // Code 65 at height 8 starts at 95 + 2 * 8 * 32 = 607. The code must be at least 33, since the
    // difference is converted to an unsigned type.
    return HeaderSize + RowBytes * std::size_t(height) * std::size_t(code - FirstCode);
}

std::string tooLargeReason(std::size_t limit)
{
    // Whole mebibytes are named as such, any other limit in bytes, so that the message never
    // rounds.
    if (limit % MiB == 0)
        return "larger than " + std::to_string(limit / MiB) + " MiB";
    return "larger than " + std::to_string(limit) + " bytes";
}

Result<FontDocument> readFont(std::span<const std::uint8_t> bytes)
{
    if (auto refused = checkSize(bytes); !refused)
        return std::unexpected(refused.error());
    // The trailer can take nearly the whole 16 MiB, so running out of memory is turned into an
    // ordinary failure for the caller.
    try {
        const int height = bytes[0];
        const std::size_t expected = fontSizeWithoutTrailer(height);
        // checkSize has ensured that expected is no more than the size; when they are equal the
        // trailer is empty.
        std::vector<std::uint8_t> trailer(bytes.begin() + std::ptrdiff_t(expected), bytes.end());
        GlyphTable table = blankGlyphTable();
        // Runs on from glyph to glyph without a reset, because the rows of all glyphs follow each
        // other with no gaps.
        std::size_t offset = HeaderSize;
        for (int i = 0; i < GlyphCount; ++i) {
            GlyphRecord& glyph = table[std::size_t(i)];
            glyph.Width = bytes[1 + std::size_t(i)];
            // Rows the font does not store stay off.
            for (int row = 0; row < height; ++row, offset += RowBytes)
                glyph.Rows[std::size_t(row)] = rowFromBytes(bytes[offset], bytes[offset + 1]);
        }
        FontDocument document;
        document.replaceFont(table, std::uint8_t(height), std::move(trailer));
        return document;
    } catch (const std::bad_alloc&) {
        return failure("out of memory", ErrorKind::OutOfMemory);
    }
}

std::vector<std::uint8_t> writeFont(const FontDocument& document)
{
    // A height beyond the slots is written as 16, so that the height byte always matches the rows that follow.
    const int height = std::min<int>(document.FontHeight(), MaxFontHeight);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(fontSizeWithoutTrailer(height) + document.TrailerCount());
    bytes.push_back(std::uint8_t(height));
    for (const GlyphRecord& glyph : document.FontTable())
        bytes.push_back(glyph.Width);
    // Needs a second pass over the table: all the widths come before the first row.
    for (const GlyphRecord& glyph : document.FontTable()) {
        for (int row = 0; row < height; ++row) {
            for (const std::uint8_t byte : rowBytes(glyph.Rows[std::size_t(row)]))
                bytes.push_back(byte);
        }
    }
    bytes.insert(bytes.end(), document.TrailerBuffer().begin(), document.TrailerBuffer().end());
    return bytes;
}
