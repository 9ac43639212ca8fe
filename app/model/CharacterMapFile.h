#pragma once

#include "CharacterMap.h"
#include "Result.h"

#include <QString>

// A map file read and parsed; or, for the user, the line that says why it cannot be used.
Result<CharacterMap> readCharacterMapFile(const QString& path);
