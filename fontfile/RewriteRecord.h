#pragma once

// The record a rewrite in place keeps beside the file while it runs: the old content and the new,
// made whole and synced before the first byte of the file changes and removed only once the file
// is complete and synced. A rewrite that dies part-way (a kill, a power cut) leaves it behind,
// unlocked, and the next load or save of the file puts the old content back from it.

#include "Platform.h"

#include <cstdint>
#include <filesystem>
#include <span>

// The name of the record of the file of that identity, in the folder of the name rewritten: a
// file's other names share it.
std::filesystem::path rewriteRecordName(const platform::FileIdentity& identity);

// A record being written for one rewrite of the target, locked by this process for as long as it lives.
class RewriteRecord {
public:
    // Writes the old content of file (the target, locked) and the new bytes into a hidden file,
    // syncs it and gives it the record's name, and syncs the folder.
    static Result<RewriteRecord> keep(const platform::Platform& system, const platform::SaveTarget& target,
                                      const platform::File& file, std::span<const std::uint8_t> bytes);

    // Puts the old content back into file, whole, and syncs it.
    Result<void> putBack(const platform::File& file) const;
    // Removes the record once the file it stands for is complete and synced.
    Result<void> remove();
    // Where it is, for a message when it has to stay.
    std::filesystem::path path() const { return folder_->realPath / name_; }

private:
    RewriteRecord(const platform::Platform& system, const platform::Folder& folder, platform::NewFile file,
                  std::filesystem::path name, std::uint64_t oldLength);

    const platform::Platform* system_;
    const platform::Folder* folder_;
    platform::NewFile file_;
    std::filesystem::path name_;
    std::uint64_t oldLength_;
};

// When the target's file has the record of a rewrite that is no longer running, puts the old
// content back whole and removes the record: true when it did. Waits until the deadline while
// another program writes the file or puts it right. A record of another user is left alone; one
// that is damaged, or does not fit what the file holds (it was written by another since), is
// removed without putting anything back.
Result<bool> putRightInterruptedRewrite(const platform::Platform& system, const platform::SaveTarget& target,
                                        platform::Deadline deadline);

// Whether the target's file has a record beside it now that putRightInterruptedRewrite would
// act on or wait for.
bool hasRewriteRecord(const platform::Platform& system, const platform::SaveTarget& target);
