#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Reads a font file for reading only: at most MaxFontFileSize + 1 bytes, so that the reader can
// tell an oversized file from a good one. Only a regular file is read: none for a folder, a FIFO,
// a socket or a device, and for a file that cannot be opened or read. Never waits for a writer.
std::optional<std::vector<std::uint8_t>> readFontFileBytes(const QString& path);

// Replaces the file that a load of path reads with the bytes, or leaves it exactly as it was.
// Links are followed as the system follows them; a last link that leads nowhere names the file
// to create. Only a regular file or a free name is a target, and a file whose permissions make it
// read-only is refused, as is a folder that does not let a file be added.
// The bytes go to a hidden file beside the target that, once written and synced, takes the old
// file's owner, group, mode and extended attributes (its ACL too) and is renamed over it. A file
// with more than one name, or one whose owner or attributes a new file could not be given, is
// rewritten in place instead, with a copy of its old content beside it until that is done.
// On failure, why says what went wrong (for the developer; the user sees one log line), and
// keptCopy names the copy of the old content in the rare case that it could not be put back.
bool writeFontFileSafely(const QString& path, std::span<const std::uint8_t> bytes, QString* why = nullptr,
                         QString* keptCopy = nullptr);

// Writing beyond the file-size limit (RLIMIT_FSIZE) raises SIGXFSZ, which ends the program with
// every unsaved edit. Ignored, the write fails with EFBIG and the save is refused like any failed
// write. Every program that saves calls this first thing in main().
void ignoreFileSizeSignal();
