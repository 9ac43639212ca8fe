#pragma once

#include "CharacterMap.h"
#include "Result.h"

#include <optional>
#include <string>

// The map named by --map, or the identity when none is.
Result<CharacterMap> loadCharacterMap(const std::optional<std::string>& path);
