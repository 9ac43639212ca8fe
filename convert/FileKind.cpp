/*
 * Tells what a file holds by trying tests in a fixed order, and the first match wins. Literal
 * signatures come first, then the header check of a Windows bitmap font, and last the game font,
 * for which only its sizes speak. The weaker tests have to stay behind the stronger ones, or they
 * would claim files that are not theirs. Bytes too short for a test just fail it.
 */
#include "FileKind.h"

#include "TextForm.h"
#include "FontFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view prefix)
{
    // The cast matters where char is signed: '\x89' would be -119 and never equal the byte 137.
    return bytes.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// Goes from the last byte to the first, so the bytes 00 03 give 0x0300. The caller has to make
// sure that offset + size lies within the bytes; a size above 4 would lose the high bytes.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | bytes[offset + i];
    return value;
}

// A Windows FNT header as FreeType's winfnt driver takes one: version 2 or 3, a size that holds
// the header and lies within the file, a raster font of some height with its codes in order.
bool isWindowsFnt(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t HeaderRead = 148;  // what the driver reads of either version's header
    if (bytes.size() < HeaderRead)
        return false;
    const std::uint32_t version = littleEndian(bytes, 0, 2);
    const std::uint32_t size = littleEndian(bytes, 2, 4);
    const std::uint32_t headerSize = version == 0x300 ? 148 : 118;
    // Bit 0 of the type field marks a vector font, which has no bitmaps.
    const bool raster = (littleEndian(bytes, 66, 2) & 1) == 0;
    const bool hasHeight = littleEndian(bytes, 88, 2) != 0;
    const bool codesInOrder = bytes[95] <= bytes[96];
    return (version == 0x200 || version == 0x300) && size >= headerSize && size <= bytes.size() && raster && hasHeight
        && codesInOrder;
}

bool isGameFont(std::span<const std::uint8_t> bytes)
{
    // The empty test guards bytes[0]. Bytes beyond the computed size are accepted, since a trailer
    // may follow the glyphs.
    return !bytes.empty() && bytes[0] <= MaxFontHeight
        && bytes.size() >= fontSizeWithoutTrailer(bytes[0]);
}

} // namespace

FileKind detectFileKind(std::span<const std::uint8_t> bytes)
{
    using namespace std::string_view_literals;
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n"sv))
        return FileKind::Png;
    if (startsWith(bytes, "\x1f\x8b"sv))
        return FileKind::Gzip;
    // The literal is in two parts because a \x escape takes every hex digit after it, and 'f' and
    // 'c' would be drawn into the number.
    if (startsWith(bytes, "\x01" "fcp"sv))
        return FileKind::Pcf;
    if (startsWith(bytes, "STARTFONT"sv))
        return FileKind::Bdf;
    // The sv suffix keeps the length of the literal. Without it the first tag would end at its
    // leading zero byte, and an empty prefix matches every file.
    constexpr std::array<std::string_view, 4> sfntTags{"\x00\x01\x00\x00"sv, "OTTO"sv, "true"sv, "ttcf"sv};
    for (const std::string_view tag : sfntTags) {
        if (startsWith(bytes, tag))
            return FileKind::Sfnt;
    }
    if (startsWith(bytes, "MZ"sv))
        return FileKind::WindowsFonts;
    if (startsWith(bytes, TextFormSignature))
        return FileKind::TextForm;
    // Before the game font: a game font of no rows, all widths and trailer, could start as one.
    if (isWindowsFnt(bytes))
        return FileKind::WindowsFnt;
    // Any long enough file with a small first byte passes this test, including TrueType fonts,
    // which start with 0, so it has to be the last.
    if (isGameFont(bytes))
        return FileKind::GameFont;
    return FileKind::Unknown;
}

bool isFreeTypeKind(FileKind kind)
{
    return kind == FileKind::Bdf || kind == FileKind::Pcf || kind == FileKind::Gzip || kind == FileKind::Sfnt
        || kind == FileKind::WindowsFonts || kind == FileKind::WindowsFnt;
}

std::string fileKindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Bdf: return "a BDF font";
    case FileKind::Pcf: return "a PCF font";
    case FileKind::Gzip: return "a gzip-compressed file";
    case FileKind::Sfnt: return "a TrueType or OpenType font";
    case FileKind::WindowsFonts: return "a Windows font file (.fon)";
    case FileKind::WindowsFnt: return "a Windows bitmap font (.fnt)";
    case FileKind::Png: return "a PNG image";
    case FileKind::TextForm: return "the text form of a font";
    case FileKind::GameFont: return "a game font";
    case FileKind::Unknown: break;
    }
    return "a file of unknown kind";
}
