#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Reads a font file for reading only: at most MaxFontFileSize + 1 bytes, so that the reader can
// tell an oversized file from a good one, and a device that never ends stops there too.
// None for a folder and for a file that cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readFontFileBytes(const QString& path);

// Replaces the file at path with the bytes, or leaves it exactly as it was: the bytes go to a
// temporary file beside it that is renamed over it only once every byte is written, flushed and
// synced to the disk.
// A target that its permissions make read-only is refused before anything is written, and so
// is a folder that does not let a file be added, since the rename needs that. A symbolic link
// stays as it is: the file it leads to is the one replaced, with that file's permissions.
// On failure, why says what went wrong (for the developer; the user sees one log line).
bool writeFontFileSafely(const QString& path, std::span<const std::uint8_t> bytes, QString* why = nullptr);
