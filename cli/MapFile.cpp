/*
 * Reads and parses a character map in one step; without a path it gives a default CharacterMap and
 * touches no file.
 */
#include "MapFile.h"

#include "CliFiles.h"

#include <string_view>

Result<CharacterMap> loadCharacterMap(const std::optional<std::string>& path)
{
    if (!path)
        return CharacterMap{};
    const auto bytes = readInput(*path);
    if (!bytes)
        return std::unexpected(bytes.error());
    auto parsed = parseCharacterMap(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed)
        return fileFailure(*path, parsed.error());
    return std::move(*parsed);
}
