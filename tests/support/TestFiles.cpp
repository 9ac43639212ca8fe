/*
 * Moves whole files between disk and byte vectors, throwing with the path on failure, so that a
 * test does not go on with missing data.
 */
#include "tests/support/TestFiles.h"

#include <QFile>

#include <stdexcept>

std::vector<std::uint8_t> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

void writeWholeFile(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(path);
    // Truncating drops the tail of a longer old file, and a short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}
