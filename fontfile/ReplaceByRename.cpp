#include "Replace.h"

#include <optional>

using namespace platform;

namespace {

// Removes the hidden file again unless it was renamed into place.
class PendingFile {
public:
    PendingFile(const Platform& system, const Folder& folder, NewFile file)
        : system_(system), folder_(folder), file_(std::move(file))
    {
    }
    ~PendingFile()
    {
        if (!renamed_) {
            (void)file_.file.close();
            (void)system_.removeFile(folder_, file_.name);
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    File& file() { return file_.file; }
    NewFile& created() { return file_; }
    void markRenamed() { renamed_ = true; }

private:
    const Platform& system_;
    const Folder& folder_;
    NewFile file_;
    bool renamed_ = false;
};

} // namespace

Result<void> replaceByRename(const Platform& system, const SaveTarget& target, std::span<const std::uint8_t> bytes,
                             OnExisting onExisting, Deadline deadline)
{
    // A new font gets what any new file gets here (umask, a default ACL); a replacing file stays
    // private until it has the old file's mode.
    auto created = system.createHiddenFile(target.folder, target.existing.has_value());
    if (!created)
        return failure("cannot create a file in " + messagePath(target.folder.realPath) + ": " + created.error().message);
    PendingFile file(system, target.folder, std::move(*created));

    if (auto written = system.writeAllAt(file.file(), bytes, 0); !written)
        return failure("could not write: " + written.error().message);
    if (target.existing) {
        if (auto carried = system.carryOverAttributes(target, file.file()); !carried)
            return failure(carried.error().message, ErrorKind::WouldLoseSomething);
    }
    // The sync catches errors that file systems such as NFS only report at that point, and the
    // close those that they report at the close; the guard keeps the file's lock meanwhile.
    if (auto synced = system.syncFile(file.file()); !synced)
        return std::unexpected(synced.error());
    if (auto closed = file.file().close(); !closed)
        return failure("could not close: " + closed.error().message);
    // A save in place or a load of the old file may be under way: it finishes first.
    std::optional<File> oldFileLock;
    if (target.existing) {
        auto locked = system.lockExisting(target, LockPurpose::ForReplace, deadline);
        if (!locked)
            return std::unexpected(locked.error());
        oldFileLock = std::move(*locked);
    }
    if (auto renamed = system.rename(target.folder, file.created(), target.name, onExisting); !renamed)
        return std::unexpected(renamed.error());
    file.markRenamed();
    if (auto synced = system.syncFolder(target.folder); !synced)
        return failure("the new file is in place, but " + synced.error().message);
    return {};
}
