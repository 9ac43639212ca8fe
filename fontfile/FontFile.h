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

// A whole file as a load read it. restoredInterruptedSave: the file had been left half written by
// a save in place that died (a killed program, a power cut), and the load first put its old
// content back whole, as if that save had never run; the program says so to its user.
struct LoadedFile {
    std::vector<std::uint8_t> bytes;
    bool restoredInterruptedSave = false;
};

// Reads a whole regular file of at most limit bytes; a longer one is refused by its size with
// tooLargeReason(limit), without reading more than a byte past the limit. Nothing but a regular
// file is read (none for a folder, a FIFO, a socket or a device), a load never waits for a writer
// to appear, and it never reads a file half rewritten by a save (it waits a few seconds for the
// save to end, then gives up; a save that died is put right first). Running out of memory is a
// failure of kind OutOfMemory.
Result<LoadedFile> readFontFile(const std::filesystem::path& path, std::size_t limit = MaxFontFileSize,
                                const platform::Platform& system = platform::systemPlatform());

// Whether a save may replace a file that is there (OnExisting::Replace), or must leave it and fail
// of kind AlreadyExists (OnExisting::Refuse), however late the file appears.
using platform::OnExisting;

// What a save did besides writing: as LoadedFile's.
struct SavedFile {
    bool restoredInterruptedSave = false;
};

// Replaces the file that a load of path reads with the bytes, or leaves it exactly as it was.
// Links are followed as the system follows them (and as it protects shared folders from other
// users' links, whatever its settings); a last link that leads nowhere names the file to create.
// Only a regular file or a free name is a target, and a file whose permissions make it
// read-only is refused, as is a folder that does not let a file be added.
// The bytes go to a hidden file beside the target that, once written and synced, takes the old
// file's owner, group, mode and extended attributes (its ACL too) and is renamed over it. A file
// with more than one name, or one whose owner or attributes a new file could not be given, is
// rewritten in place instead, with a record of its old content beside it until that is done.
// Either way the save holds an exclusive lock on the old file while it replaces it, so that two
// saves at once leave one whole file, whichever came last, and no load reads half of one; all its
// waits for other programs end within LockWait. It removes what saves of this program that died
// left in the folder, and signals to end the program wait until it is done (SignalsHeldBack).
// The failure says why, for the developer (the user sees one log line).
Result<SavedFile> writeFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                  OnExisting onExisting = OnExisting::Replace,
                                  const platform::Platform& system = platform::systemPlatform());

// Saves the font as writeFileSafely saves bytes, but only a font that readFontFile would read
// back: one larger than MaxFontFileSize is refused, naming the limit, and nothing is written.
Result<SavedFile> saveFontFile(const std::filesystem::path& path, const FontDocument& font,
                               OnExisting onExisting = OnExisting::Replace,
                               const platform::Platform& system = platform::systemPlatform());

// A name as its bytes (from a command line; the editor's names come as UTF-8 on Windows and in
// the system's encoding elsewhere), as the system takes it: unchanged on POSIX, from UTF-8 to
// UTF-16 on Windows. Refused when it cannot name a file unchanged: empty, holding a NUL, or on
// Windows not UTF-8 or holding U+FFFD (what a name that was no text became on the way).
Result<std::filesystem::path> systemPath(std::string_view name);

using platform::ignoreFileSizeSignal;
