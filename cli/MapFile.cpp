#include "cli/MapFile.h"

#include "cli/CliFiles.h"

#include <string_view>

std::optional<CharacterMap> loadCharacterMap(const std::optional<std::string>& path)
{
    if (!path)
        return CharacterMap{};
    const auto bytes = readInput(*path);
    if (!bytes)
        return std::nullopt;
    auto parsed = parseCharacterMap(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (const auto* error = std::get_if<CharacterMapError>(&parsed)) {
        complain(*path, "line " + std::to_string(error->Line) + ": " + error->Reason);
        return std::nullopt;
    }
    return std::get<CharacterMap>(parsed);
}
