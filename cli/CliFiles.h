#pragma once

// How the commands meet files and the user: every read and write goes through the file library,
// the same as the editor's, and every complaint is one English line on standard error.

#include "ExportOutput.h"
#include "FontDocument.h"
#include "FontFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum ExitStatus {
    ExitSuccess = 0,
    ExitRefused = 1,  // a file was refused, or diff found differences
    ExitUsage = 2,
};

// "dravik-font: FILE: message".
void complain(const std::string& file, const std::string& message);
// "dravik-font: message", for usage errors.
void complainOfUsage(const std::string& message);

// The whole file, of at most limit bytes, or none after saying why. The name is used as its
// bytes, exactly as the command line gave it.
std::optional<std::vector<std::uint8_t>> readInput(const std::string& path, std::size_t limit = MaxFontFileSize);

// A font file of the game with its size in bytes, or none after giving the reader's reason.
struct LoadedFont {
    FontDocument Font;
    std::size_t Size = 0;
};
std::optional<LoadedFont> readGameFont(const std::string& path);
// The same from bytes already read from path.
std::optional<LoadedFont> gameFontOf(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes through the safe replacing: never over an existing file unless force is set.
bool writeOutput(const std::string& path, std::span<const std::uint8_t> bytes, bool force);
// The same for a font file of the game, refused when a load could not read it back.
bool writeFontOutput(const std::string& path, const FontDocument& font, bool force);

// Writes what an export or a render of source made, or says why it could not be made; the exit status.
int writeMadeFile(const std::string& source, const ExportOutput& output, const std::string& path, bool force);
