/*
 * Encodes a QString path as the bytes the file system uses and hands it to the whole-file
 * functions of Bytes.h.
 */
#include "FileBytes.h"

#include <QFile>

namespace {

std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

Bytes readWholeFile(const QString& path)
{
    return fileBytes(localPath(path));
}

void writeWholeFile(const QString& path, const Bytes& bytes)
{
    writeFileBytes(localPath(path), bytes);
}

std::optional<Bytes> bytesIfReadable(const QString& path)
{
    // The std::string argument selects the Bytes.h overload; passing path itself would call this
    // function again.
    return bytesIfReadable(localPath(path));
}
