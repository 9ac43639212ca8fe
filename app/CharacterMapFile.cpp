/*
 * Turns a path into a parsed character map in three steps, each of which can end it: converting
 * the name, reading the bytes, parsing them. A failure of the first two gives one shared message
 * without its cause; a parse error is quoted.
 */
#include "app/CharacterMapFile.h"

#include "app/SystemPath.h"
#include "app/Texts.h"
#include "fontfile/FontFile.h"

#include <QDir>

#include <string_view>

Result<CharacterMap> readCharacterMapFile(const QString& path)
{
    const auto file = systemPath(path);
    const auto bytes = file ? readFontFile(*file) : failure("the name cannot be given to the system unchanged");
    if (!bytes)
        return failure(Texts::ImportMapUnreadable.arg(QDir::toNativeSeparators(path)).toStdString());
    auto parsed = parseCharacterMap(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed)
        return failure(Texts::ImportMapError.arg(QDir::toNativeSeparators(path), QString::fromStdString(parsed.error())).toStdString());
    return *parsed;
}
