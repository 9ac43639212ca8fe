#pragma once

// The POSIX side of Platform.h, in three files: the calls on files and locks
// (PosixPlatform.cpp), finding a save's target (PosixSaveTarget.cpp) and carrying a file's
// attributes over to its replacement (PosixAttributes.cpp).

#include "Platform.h"

#include <sys/stat.h>

#include <string>

namespace platform {

class PosixPlatform final : public Platform {
public:
    Result<File> openForReading(const std::filesystem::path& path, Deadline deadline) const override;
    Result<std::size_t> readAt(const File& file, std::span<std::uint8_t> bytes, std::uint64_t offset) const override;
    Result<void> writeAllAt(const File& file, std::span<const std::uint8_t> bytes, std::uint64_t offset) const override;
    Result<void> setLength(const File& file, std::uint64_t length) const override;
    Result<void> syncFile(const File& file) const override;
    Result<ExistingFile> describe(const File& file) const override;
    Result<SaveTarget> resolveSaveTarget(const std::filesystem::path& path) const override;
    Result<void> checkWritable(const SaveTarget& target) const override;
    Result<NewFile> createHiddenFile(const Folder& folder, bool privateToOwner) const override;
    Result<void> carryOverAttributes(const SaveTarget& target, const File& newFile) const override;
    Result<File> lockExisting(const SaveTarget& target, LockPurpose purpose, Deadline deadline) const override;
    Result<std::optional<File>> openEntry(const Folder& folder, const std::filesystem::path& name) const override;
    Result<LockAttempt> tryLock(const File& file) const override;
    bool names(const Folder& folder, const std::filesystem::path& name, const FileIdentity& identity) const override;
    Result<std::vector<std::filesystem::path>> temporaryNames(const Folder& folder) const override;
    Result<void> rename(const Folder& folder, NewFile& file, const std::filesystem::path& to,
                        OnExisting onExisting) const override;
    Result<void> removeFile(const Folder& folder, const std::filesystem::path& name) const override;
    Result<void> syncFolder(const Folder& folder) const override;

private:
    Result<void> renameEntry(const Folder& folder, const std::filesystem::path& from, const std::filesystem::path& to,
                             OnExisting onExisting) const;
};

namespace posix {

std::string systemError(int error);

inline int fd(const File& file)
{
    return static_cast<int>(file.handle());
}

FileIdentity identityOf(const struct stat& status);
ExistingFile existingFrom(const struct stat& status);

} // namespace posix

} // namespace platform
