#include "SystemPath.h"

#include "FontFile.h"

#include <QDir>
#include <QFile>

std::optional<std::filesystem::path> systemPath(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar::ReplacementCharacter) || path.contains(QChar::Null))
        return std::nullopt;
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray encoded = QFile::encodeName(path);
    if (QFile::decodeName(encoded) != path)
        return std::nullopt;
    return std::filesystem::path(encoded.toStdString());
#endif
}

Result<std::vector<std::uint8_t>> readNamedFile(const QString& path, std::size_t limit)
{
    const auto file = systemPath(path);
    if (!file)
        return failure("the name cannot be given to the system unchanged");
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
