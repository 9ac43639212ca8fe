#pragma once

#include "Platform.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// The two ways of putting the new bytes where the old file was. Renaming a complete new file over
// the old one is atomic, but it makes a new file; writing in place keeps the file itself (its
// other names, its owner) at the price of a copy of the old content for as long as it runs.

// Writes a hidden file beside the target, gives it everything the old file had, syncs it and,
// holding the old file's lock, renames it over the target. A failure of kind WouldLoseSomething:
// nothing was changed, but the old file has something a new file cannot be given.
Result<void> replaceByRename(const platform::SaveTarget& target, std::span<const std::uint8_t> bytes);

// Holding the file's lock, keeps a synced copy of the old content beside the target, rewrites the
// target and deletes the copy; on failure the old content is put back from the copy, and where
// even that fails the copy stays, the reason names it and keptCopy is set to its path.
Result<void> rewriteInPlace(const platform::SaveTarget& target, std::span<const std::uint8_t> bytes,
                            std::filesystem::path* keptCopy);
