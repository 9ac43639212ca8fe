#include "fontfile/Replace.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Writes the bytes over the start of the file, cuts it to their length and syncs it. Nothing is
// cut before the new content is written, so a failure leaves at least the old length.
std::optional<QString> overwrite(int file, std::span<const std::uint8_t> bytes)
{
    if (const auto failure = writeAllAt(file, bytes, 0))
        return failure;
    if (::ftruncate(file, static_cast<off_t>(bytes.size())) != 0)
        return QStringLiteral("cannot set the length: %1").arg(systemError(errno));
    if (::fsync(file) != 0)
        return QStringLiteral("cannot sync: %1").arg(systemError(errno));
    return std::nullopt;
}

std::optional<QString> putBack(int file, int copy, off_t oldSize)
{
    off_t copied = 0;
    if (const auto failure = copyContent(copy, file, &copied))
        return failure;
    if (copied != oldSize)
        return QStringLiteral("the copy holds %1 bytes instead of %2").arg(copied).arg(oldSize);
    if (::ftruncate(file, oldSize) != 0)
        return QStringLiteral("cannot set the length: %1").arg(systemError(errno));
    if (::fsync(file) != 0)
        return QStringLiteral("cannot sync: %1").arg(systemError(errno));
    return std::nullopt;
}

} // namespace

std::optional<QString> rewriteInPlace(const SaveTarget& target, std::span<const std::uint8_t> bytes,
                                      QString* keptCopy)
{
    const int folder = target.folder.get();
    UniqueFd file(::openat(folder, target.name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        return QStringLiteral("cannot open %1 to rewrite it in place: %2").arg(target.describe(), systemError(errno));
    struct stat now {};
    if (::fstat(file.get(), &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != target.existing->st_dev
        || now.st_ino != target.existing->st_ino)
        return QStringLiteral("%1 changed while it was being saved").arg(target.describe());

    HiddenFile copy;
    if (const auto failure = createHiddenFile(folder, 0600, &copy))
        return QStringLiteral("cannot create a copy of %1: %2").arg(target.describe(), *failure);
    const auto dropCopy = [&] {
        copy.fd.close();
        ::unlinkat(folder, copy.name.constData(), 0);
    };
    off_t oldSize = 0;
    std::optional<QString> failure = copyContent(file.get(), copy.fd.get(), &oldSize);
    if (!failure && ::fsync(copy.fd.get()) != 0)
        failure = systemError(errno);
    if (!failure)
        failure = syncFolder(target);
    if (failure) {
        dropCopy();
        return QStringLiteral("could not keep a copy of %1: %2").arg(target.describe(), *failure);
    }

    if (const auto written = overwrite(file.get(), bytes)) {
        if (const auto notBack = putBack(file.get(), copy.fd.get(), oldSize)) {
            const QString kept = QFile::decodeName(target.folderPath + '/' + copy.name);
            if (keptCopy)
                *keptCopy = kept;
            return QStringLiteral("could not rewrite %1 in place: %2; putting the old content back failed too (%3): "
                                  "it is kept in %4")
                .arg(target.describe(), *written, *notBack, kept);
        }
        dropCopy();
        return QStringLiteral("could not rewrite %1 in place: %2; the old content is back").arg(target.describe(), *written);
    }
    dropCopy();
    // The new content is synced; this only keeps the removed copy from coming back after a crash.
    syncFolder(target);
    return std::nullopt;
}
