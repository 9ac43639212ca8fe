#include "fontfile/FontFile.h"

#include "font/FontFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

// The kernel gives up on longer chains with ELOOP; so do we.
constexpr int MaxLinkDepth = 40;

void setReason(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file a save through links replaces, also when the last link dangles and that file is yet
// to be made; the checks and QSaveFile are both given this file, so they cannot disagree on it.
std::optional<QFileInfo> followLinks(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        if (!info.isSymLink())
            return info;
        info.setFile(info.symLinkTarget());
    }
    return std::nullopt;
}

// As root access() grants writing to anything, and a rename would then replace a read-only file
// or fill a read-only folder: a mode without a single write bit counts as read-only for everyone.
std::optional<QString> whyNotWritable(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::access(native.constData(), W_OK) != 0)
        return systemError(errno);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return systemError(errno);
    if ((status.st_mode & 0222) == 0)
        return QStringLiteral("no write permission in its mode");
    return std::nullopt;
}

std::optional<QString> whyRefused(const QFileInfo& target)
{
    if (target.isDir())
        return QStringLiteral("%1 is a folder").arg(target.filePath());
    if (target.exists()) {
        if (const auto reason = whyNotWritable(target.filePath()))
            return QStringLiteral("cannot replace %1: %2").arg(target.filePath(), *reason);
    }
    const QString folder = target.absolutePath();
    if (const auto reason = whyNotWritable(folder))
        return QStringLiteral("cannot write to folder %1: %2").arg(folder, *reason);
    return std::nullopt;
}

std::optional<QString> whyNotAllWritten(QSaveFile& file, std::span<const std::uint8_t> bytes)
{
    const char* data = reinterpret_cast<const char*>(bytes.data());
    const qint64 size = static_cast<qint64>(bytes.size());
    for (qint64 offset = 0; offset < size; offset += ChunkSize) {
        const qint64 length = std::min(ChunkSize, size - offset);
        const qint64 written = file.write(data + offset, length);
        // On a full disk a short count comes without any error, so less than all is a failure too.
        if (written < 0)
            return file.errorString();
        if (written != length)
            return QStringLiteral("%1 of %2 bytes written at offset %3").arg(written).arg(length).arg(offset);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<std::uint8_t>> readFontFileBytes(const QString& path)
{
    if (QFileInfo(path).isDir())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;

    constexpr qint64 Limit = static_cast<qint64>(MaxFontFileSize) + 1;
    std::vector<std::uint8_t> bytes;
    qint64 total = 0;
    while (total < Limit) {
        const qint64 wanted = std::min(ChunkSize, Limit - total);
        bytes.resize(static_cast<std::size_t>(total + wanted));
        const qint64 got = file.read(reinterpret_cast<char*>(bytes.data()) + total, wanted);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        total += got;
    }
    bytes.resize(static_cast<std::size_t>(total));
    return bytes;
}

bool writeFontFileSafely(const QString& path, std::span<const std::uint8_t> bytes, QString* why)
{
    const std::optional<QFileInfo> target = followLinks(path);
    if (!target) {
        setReason(why, QStringLiteral("%1: too many levels of symbolic links").arg(path));
        return false;
    }
    if (const auto reason = whyRefused(*target)) {
        setReason(why, *reason);
        return false;
    }

    QSaveFile file(target->filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        setReason(why, file.errorString());
        return false;
    }
    // Qt 6.4 commits a file whose buffered tail failed to reach the disk, so every step is checked
    // here; the sync catches errors that file systems such as NFS only report at that point.
    QString failure;
    if (const auto reason = whyNotAllWritten(file, bytes))
        failure = QStringLiteral("could not write every byte: %1").arg(*reason);
    else if (!file.flush())
        failure = QStringLiteral("could not flush: %1").arg(file.errorString());
    else if (::fsync(file.handle()) != 0)
        failure = QStringLiteral("could not sync: %1").arg(systemError(errno));
    if (!failure.isEmpty()) {
        setReason(why, failure);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setReason(why, file.errorString());
        return false;
    }
    return true;
}
