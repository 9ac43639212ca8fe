#include "cli/CliFiles.h"

#include "convert/FontInfo.h"
#include "fontfile/FontFile.h"
#include "font/FontFormat.h"

#include <QFile>
#include <QString>

#include <filesystem>
#include <iostream>

namespace {

QString nativePath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The file library says only that a file could not be read; this says why, as far as one can tell.
std::string whyUnreadable(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return "no such file";
    if (std::filesystem::is_directory(status))
        return "is a folder";
    return "cannot be read";
}

} // namespace

void complain(const std::string& file, const std::string& message)
{
    std::cerr << "dravik-font: " << file << ": " << message << '\n';
}

void complainOfUsage(const std::string& message)
{
    std::cerr << "dravik-font: " << message << '\n';
}

std::optional<std::vector<std::uint8_t>> readInput(const std::string& path)
{
    auto bytes = readFontFileBytes(nativePath(path));
    if (!bytes)
        complain(path, whyUnreadable(path));
    return bytes;
}

std::optional<LoadedFont> readGameFont(const std::string& path)
{
    const auto bytes = readInput(path);
    if (!bytes)
        return std::nullopt;
    LoadedFont loaded;
    loaded.Size = bytes->size();
    const FontReadResult result = readFont(*bytes, loaded.Font);
    if (!result.accepted()) {
        complain(path, readRefusalReason(result));
        return std::nullopt;
    }
    return loaded;
}

int writeMadeFile(const std::string& source, const ExportOutput& output, const std::string& path, bool force)
{
    if (!output.ok()) {
        complain(source, output.Error);
        return ExitRefused;
    }
    if (!writeOutput(path, output.Bytes, force))
        return ExitRefused;
    std::cout << "wrote " << path << '\n';
    return ExitSuccess;
}

bool writeOutput(const std::string& path, std::span<const std::uint8_t> bytes, bool force)
{
    std::error_code error;
    // A dangling link counts as there too: writing would create the file it points to.
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        complain(path, "already exists; give --force to replace it");
        return false;
    }
    QString why;
    if (!writeFontFileSafely(nativePath(path), bytes, &why)) {
        complain(path, "cannot be written: " + why.toStdString());
        return false;
    }
    return true;
}
