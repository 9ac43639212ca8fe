#pragma once

// How the commands meet files and the user: every read and write goes through the file library,
// the same as the editor's, and every complaint is one English line on standard error, written
// here (complain) and nowhere else.

#include "ExportOutput.h"
#include "FontDocument.h"
#include "FontFormat.h"
#include "Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum ExitStatus {
    ExitSuccess = 0,
    ExitRefused = 1,  // a file was refused, or diff found differences
    ExitUsage = 2,
};

// "dravik-font: " and the message, which names the file it is about ("FILE: why").
void complain(const Error& error);
// The exit status a failure ends the program with: 2 for a wrong command line, else 1.
int exitStatusOf(const Error& error);

// A failure about the file: "FILE: why", the cause's kind kept.
std::unexpected<Error> fileFailure(const std::string& file, const Error& cause);
std::unexpected<Error> fileFailure(const std::string& file, std::string why);
// A wrong command line: exit status 2.
std::unexpected<Error> usageFailure(std::string why);

// The whole file, of at most limit bytes. The name is used as its bytes, exactly as the command
// line gave it. A file that a save left half written is put right first, with a line saying so.
Result<std::vector<std::uint8_t>> readInput(const std::string& path, std::size_t limit = MaxFontFileSize);

// A font file of the game with its size in bytes.
struct LoadedFont {
    FontDocument Font;
    std::size_t Size = 0;
};
Result<LoadedFont> readGameFont(const std::string& path);
// The same from bytes already read from path.
Result<LoadedFont> gameFontOf(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes through the safe replacing: never over an existing file unless force is set, however
// late that file appears.
Result<void> writeOutput(const std::string& path, std::span<const std::uint8_t> bytes, bool force);
// The same for a font file of the game, refused when a load could not read it back.
Result<void> writeFontOutput(const std::string& path, const FontDocument& font, bool force);

// Writes what an export or a render of source made, and says so on standard output.
Result<int> writeMadeFile(const std::string& source, const ExportOutput& output, const std::string& path, bool force);
