#include "MapFile.h"

#include "CliFiles.h"

#include <string_view>

std::optional<CharacterMap> loadCharacterMap(const std::optional<std::string>& path)
{
    if (!path)
        return CharacterMap{};
    const auto bytes = readInput(*path);
    if (!bytes)
        return std::nullopt;
    auto parsed = parseCharacterMap(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed) {
        complain(*path, parsed.error().message);
        return std::nullopt;
    }
    return *parsed;
}
