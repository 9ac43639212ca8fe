#include "tests/support/FileBytes.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <stdexcept>

Bytes readWholeFile(const QString& path)
{
    const auto bytes = bytesIfReadable(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + std::strerror(errno));
    return *bytes;
}

void writeWholeFile(const QString& path, const Bytes& bytes)
{
    QFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

std::optional<Bytes> bytesIfReadable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}
