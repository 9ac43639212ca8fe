#pragma once

#include "fontfile/SaveTarget.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// The two ways of putting the new bytes where the old file was. Renaming a complete new file over
// the old one is atomic, but it makes a new file; writing in place keeps the file itself (its
// other names, its owner) at the price of a copy of the old content for as long as it runs.

struct RenameOutcome {
    enum class Result { Replaced, Failed, WouldLoseSomething };
    Result result;
    QString reason;
};

// Writes a hidden file beside the target, gives it everything the old file had, syncs it and
// renames it over the target. WouldLoseSomething: nothing was changed, but the old file has
// something a new file cannot be given.
RenameOutcome replaceByRename(const SaveTarget& target, std::span<const std::uint8_t> bytes);

// Keeps a synced copy of the old content beside the target, rewrites the target and deletes the
// copy; on failure the old content is put back from the copy, and where even that fails the copy
// stays, the reason names it and keptCopy is set to its path.
std::optional<QString> rewriteInPlace(const SaveTarget& target, std::span<const std::uint8_t> bytes,
                                      QString* keptCopy);

// Makes the folder's entries (a rename, a new or deleted file) last through a power cut.
std::optional<QString> syncFolder(const SaveTarget& target);
