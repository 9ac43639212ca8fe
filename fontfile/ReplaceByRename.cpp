#include "fontfile/FileAttributes.h"
#include "fontfile/Replace.h"

#include <QFile>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Removes the hidden file again unless it was renamed into place.
class PendingFile {
public:
    PendingFile(int folder, HiddenFile file) : folder_(folder), file_(std::move(file)) {}
    ~PendingFile()
    {
        if (!renamed_) {
            file_.fd.close();
            ::unlinkat(folder_, file_.name.constData(), 0);
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    int fd() const { return file_.fd.get(); }
    const QByteArray& name() const { return file_.name; }
    UniqueFd& handle() { return file_.fd; }
    void markRenamed() { renamed_ = true; }

private:
    int folder_;
    HiddenFile file_;
    bool renamed_ = false;
};

RenameOutcome failed(const QString& reason)
{
    return {RenameOutcome::Result::Failed, reason};
}

} // namespace

std::optional<QString> syncFolder(const SaveTarget& target)
{
    if (target.folderCanSync && ::fsync(target.folder.get()) != 0)
        return QStringLiteral("could not sync folder: %1").arg(systemError(errno));
    return std::nullopt;
}

RenameOutcome replaceByRename(const SaveTarget& target, std::span<const std::uint8_t> bytes)
{
    // A new font gets what any new file gets here (umask, a default ACL); a replacing file stays
    // private until it has the old file's mode.
    HiddenFile created;
    if (const auto failure = createHiddenFile(target.folder.get(), target.existing ? 0600 : 0666, &created))
        return failed(QStringLiteral("cannot create a file in %1: %2").arg(QFile::decodeName(target.folderPath), *failure));
    PendingFile file(target.folder.get(), std::move(created));

    if (const auto failure = writeAllAt(file.fd(), bytes, 0))
        return failed(QStringLiteral("could not write: %1").arg(*failure));
    if (target.existing) {
        if (const auto failure = carryOverAttributes(target, file.fd()))
            return {RenameOutcome::Result::WouldLoseSomething, *failure};
    }
    // The sync catches errors that file systems such as NFS only report at that point.
    if (::fsync(file.fd()) != 0)
        return failed(QStringLiteral("could not sync: %1").arg(systemError(errno)));
    if (const auto failure = file.handle().close())
        return failed(QStringLiteral("could not close: %1").arg(*failure));
    if (::renameat(target.folder.get(), file.name().constData(), target.folder.get(), target.name.constData()) != 0)
        return failed(QStringLiteral("could not rename over %1: %2").arg(target.describe(), systemError(errno)));
    file.markRenamed();
    if (const auto failure = syncFolder(target))
        return failed(QStringLiteral("the new file is in place, but %1").arg(*failure));
    return {RenameOutcome::Result::Replaced, {}};
}
