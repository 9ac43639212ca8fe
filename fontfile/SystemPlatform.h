/*
 * Declares the Platform that works on the real system: reading, writing and locking open files,
 * and creating, renaming and removing entries of a folder. The class has no fields of its own and
 * its methods are const, so what lasts between calls lives in the File, Folder and SaveTarget
 * objects that callers pass in.
 */
#pragma once

// The system's own calls, as this platform gives them: in PosixPlatform.cpp, PosixSaveTarget.cpp
// and PosixAttributes.cpp, or in WindowsPlatform.cpp; only one platform's files are built.

#include "Platform.h"

namespace platform {

class SystemPlatform final : public Platform {
public:
    Result<File> openForReading(const std::filesystem::path& path, Deadline deadline) const override;
    // May return fewer bytes than asked for; callers take a count of zero as the end of the file.
    Result<std::size_t> readAt(const File& file, std::span<std::uint8_t> bytes, std::uint64_t offset) const override;
    Result<void> writeAllAt(const File& file, std::span<const std::uint8_t> bytes, std::uint64_t offset) const override;
    Result<void> setLength(const File& file, std::uint64_t length) const override;
    Result<void> syncFile(const File& file) const override;
    Result<ExistingFile> describe(const File& file) const override;
    Result<SaveTarget> resolveSaveTarget(const std::filesystem::path& path) const override;
    Result<void> checkWritable(const SaveTarget& target) const override;
    Result<NewFile> createHiddenFile(const Folder& folder, bool privateToOwner) const override;
    Result<void> carryOverAttributes(const SaveTarget& target, const File& newFile) const override;
    // The lock belongs to the returned File: callers keep that object for as long as they need it.
    Result<File> lockExisting(const SaveTarget& target, LockPurpose purpose, Deadline deadline) const override;
    Result<std::optional<File>> openEntry(const Folder& folder, const std::filesystem::path& name) const override;
    // A lock held elsewhere is a LockAttempt value, not an error.
    Result<LockAttempt> tryLock(const File& file) const override;
    bool names(const Folder& folder, const std::filesystem::path& name, const FileIdentity& identity) const override;
    Result<std::vector<std::filesystem::path>> temporaryNames(const Folder& folder) const override;
    Result<void> rename(const Folder& folder, NewFile& file, const std::filesystem::path& to,
                        OnExisting onExisting) const override;
    Result<void> removeFile(const Folder& folder, const std::filesystem::path& name) const override;
    // Callers use it after a rename or removal, so that the changed entry itself lasts.
    Result<void> syncFolder(const Folder& folder) const override;
};

} // namespace platform
