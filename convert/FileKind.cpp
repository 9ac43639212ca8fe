#include "FileKind.h"

#include "TextForm.h"
#include "FontFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view prefix)
{
    return bytes.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

bool isGameFont(std::span<const std::uint8_t> bytes)
{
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
    if (startsWith(bytes, "\x01" "fcp"sv))
        return FileKind::Pcf;
    if (startsWith(bytes, "STARTFONT"sv))
        return FileKind::Bdf;
    constexpr std::array<std::string_view, 4> sfntTags{"\x00\x01\x00\x00"sv, "OTTO"sv, "true"sv, "ttcf"sv};
    for (const std::string_view tag : sfntTags) {
        if (startsWith(bytes, tag))
            return FileKind::Sfnt;
    }
    if (startsWith(bytes, TextFormSignature))
        return FileKind::TextForm;
    if (isGameFont(bytes))
        return FileKind::GameFont;
    return FileKind::Unknown;
}

bool isFreeTypeKind(FileKind kind)
{
    return kind == FileKind::Bdf || kind == FileKind::Pcf || kind == FileKind::Gzip || kind == FileKind::Sfnt;
}

std::string fileKindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Bdf: return "a BDF font";
    case FileKind::Pcf: return "a PCF font";
    case FileKind::Gzip: return "a gzip-compressed file";
    case FileKind::Sfnt: return "a TrueType or OpenType font";
    case FileKind::Png: return "a PNG image";
    case FileKind::TextForm: return "the text form of a font";
    case FileKind::GameFont: return "a game font";
    case FileKind::Unknown: break;
    }
    return "a file of unknown kind";
}
