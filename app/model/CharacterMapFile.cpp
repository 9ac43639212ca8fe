/*
 * Reads and parses a map file, turning a failure of either step into one line that names the file.
 */
#include "CharacterMapFile.h"

#include "SystemPath.h"
#include "Texts.h"

#include <QDir>

#include <string_view>

Result<CharacterMap> readCharacterMapFile(const QString& path)
{
    const auto bytes = readNamedFile(path);
    if (!bytes)
        return failure(Texts::ImportMapUnreadable.arg(QDir::toNativeSeparators(path)).toStdString());
    const std::vector<std::uint8_t>& content = bytes->bytes;
    // The view borrows the bytes, so they must stay alive until the parse returns.
    auto parsed = parseCharacterMap(std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    if (!parsed)
        return failure(Texts::ImportMapError.arg(QDir::toNativeSeparators(path), QString::fromStdString(parsed.error().message)).toStdString());
    return *parsed;
}
