/*
 * Carries file names between Qt's strings and the system's paths, in both directions. A name is
 * checked before the file library gets it, and a refused name ends a read with the same error.
 */
#include "SystemPath.h"

#include <QDir>
#include <QFile>

Result<std::filesystem::path> systemPath(const QString& path)
{
    if (path.contains(QChar::ReplacementCharacter))
        return failure("the name cannot be given to the system unchanged");
#ifdef _WIN32
    return systemPath(path.toUtf8().toStdString());
#else
    const QByteArray encoded = QFile::encodeName(path);
    // encodeName loses characters the system's encoding lacks, so only a name that decodes back to
    // itself passes.
    if (QFile::decodeName(encoded) != path)
        return failure("the name cannot be given to the system unchanged");
    return systemPath(encoded.toStdString());
#endif
}

Result<LoadedFile> readNamedFile(const QString& path, std::size_t limit)
{
    const auto file = systemPath(path);
    if (!file)
        return std::unexpected(file.error());
    return readFontFile(*file, limit);
}

QString displayPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QDir::toNativeSeparators(QString::fromStdWString(path.native()));
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}
