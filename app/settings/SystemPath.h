#pragma once

#include "FontFile.h"
#include "FontFormat.h"
#include "Result.h"

#include <QString>

#include <cstddef>
#include <filesystem>

// Where the window meets the file library: its names are QStrings, the library's are paths.

// The name a file dialog or a drop gave, as the system takes it (the file library's systemPath);
// refused as well when the name cannot be handed to the system unchanged: a name whose bytes were
// not valid in the system's encoding reaches Qt with replacement characters, and its encoding
// back would name another file.
Result<std::filesystem::path> systemPath(const QString& path);

// The whole file of that name, as readFontFile reads it.
Result<LoadedFile> readNamedFile(const QString& path, std::size_t limit = MaxFontFileSize);

// A path of the system, to be shown to the user.
QString displayPath(const std::filesystem::path& path);
