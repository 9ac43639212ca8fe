/*
 * Converts between Qt's strings and filesystem paths, refusing a name that would not survive the
 * way.
 */
#include "app/SystemPath.h"

#include <QDir>
#include <QFile>

std::optional<std::filesystem::path> systemPath(const QString& path)
{
    // A replacement character marks text already lost in decoding, and a null character would end
    // the name early in a system call.
    if (path.isEmpty() || path.contains(QChar::ReplacementCharacter) || path.contains(QChar::Null))
        return std::nullopt;
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray encoded = QFile::encodeName(path);
    // A character that the file name encoding cannot hold comes back different and is refused.
    if (QFile::decodeName(encoded) != path)
        return std::nullopt;
    return std::filesystem::path(encoded.toStdString());
#endif
}

QString displayPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QDir::toNativeSeparators(QString::fromStdWString(path.native()));
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}
