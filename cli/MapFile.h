#pragma once

#include "CharacterMap.h"

#include <optional>
#include <string>

// The map named by --map, or the identity when none is; none after saying what is wrong with it.
std::optional<CharacterMap> loadCharacterMap(const std::optional<std::string>& path);
