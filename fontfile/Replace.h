#pragma once

#include "Platform.h"

#include <cstdint>
#include <span>

// The two ways of putting the new bytes where the old file was. Renaming a complete new file over
// the old one is atomic, but it makes a new file; writing in place keeps the file itself (its
// other names, its owner) at the price of a record of the old content for as long as it runs.

// Writes a hidden file beside the target, gives it everything the old file had, syncs it and,
// holding the old file's lock, renames it over the target (or, with OnExisting::Refuse, onto a
// name still free at that moment). A failure of kind WouldLoseSomething: nothing was changed,
// but the old file has something a new file cannot be given.
Result<void> replaceByRename(const platform::Platform& system, const platform::SaveTarget& target,
                             std::span<const std::uint8_t> bytes, platform::OnExisting onExisting,
                             platform::Deadline deadline);

// Holding the file's lock, keeps a synced record of the old content beside the target (see
// RewriteRecord.h), rewrites the target and removes the record; on failure the old content is put
// back from the record, and where even that fails the record stays for the next load or save.
Result<void> rewriteInPlace(const platform::Platform& system, const platform::SaveTarget& target,
                            std::span<const std::uint8_t> bytes, platform::Deadline deadline);

// Removes the hidden files that saves of this program left in the folder when they died: ours,
// named as only our temporaries are, and no longer locked by a writer.
void removeDeadTemporaries(const platform::Platform& system, const platform::Folder& folder);
