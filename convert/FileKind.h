#pragma once

#include <cstdint>
#include <span>
#include <string>

// What a file holds, told from its first bytes rather than its name.
enum class FileKind {
    Bdf,       // "STARTFONT"
    Pcf,       // "\1fcp"
    Gzip,      // a gzip stream: Debian ships its PCF fonts so
    Sfnt,      // TrueType, OpenType or a collection of them
    WindowsFonts,  // a Windows executable whose resources hold fonts: a .fon
    WindowsFnt,    // a Windows bitmap font on its own: a .fnt
    Png,
    TextForm,  // this program's text form of a font
    GameFont,  // a font file of the game: no signature, so its sizes must agree with its height byte
    Unknown,
};

FileKind detectFileKind(std::span<const std::uint8_t> bytes);

// The kinds FreeType reads.
bool isFreeTypeKind(FileKind kind);

// "a PCF font", "a PNG image" ...: for messages.
std::string fileKindName(FileKind kind);
