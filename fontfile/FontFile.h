#pragma once

#include "FontDocument.h"
#include "FontFormat.h"
#include "Result.h"
#include "Platform.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Reads a whole regular file of at most limit bytes; a longer one is refused by its size with
// tooLargeReason(limit), without reading more than a byte past the limit. Nothing but a regular
// file is read (none for a folder, a FIFO, a socket or a device), a load never waits for a writer
// to appear, and it never reads a file half rewritten by a save (it waits a few seconds for the
// save to end, then gives up).
Result<std::vector<std::uint8_t>> readFontFile(const std::filesystem::path& path, std::size_t limit = MaxFontFileSize);

// Replaces the file that a load of path reads with the bytes, or leaves it exactly as it was.
// Links are followed as the system follows them; a last link that leads nowhere names the file
// to create. Only a regular file or a free name is a target, and a file whose permissions make it
// read-only is refused, as is a folder that does not let a file be added.
// The bytes go to a hidden file beside the target that, once written and synced, takes the old
// file's owner, group, mode and extended attributes (its ACL too) and is renamed over it. A file
// with more than one name, or one whose owner or attributes a new file could not be given, is
// rewritten in place instead, with a copy of its old content beside it until that is done.
// Either way the save holds an exclusive lock on the old file while it replaces it, so that two
// saves at once leave one whole file, whichever came last, and no load reads half of one.
// The failure says why, for the developer (the user sees one log line); keptCopy is set to the
// copy of the old content in the rare case that it could not be put back.
Result<void> writeFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             std::filesystem::path* keptCopy = nullptr);

// Saves the font as writeFileSafely saves bytes, but only a font that readFontFile would read
// back: one larger than MaxFontFileSize is refused, naming the limit, and nothing is written.
Result<void> saveFontFile(const std::filesystem::path& path, const FontDocument& font,
                          std::filesystem::path* keptCopy = nullptr);

using platform::ignoreFileSizeSignal;
