#pragma once

#include "Result.h"

#include <filesystem>
#include <string>
#include <vector>

// The maps that come with the programs: installed under share/dravik-font/maps beside the
// program's own folder, and, for a program run from its build folder, the source tree's maps/.
// The folders that exist, the installed one first; none for a program folder that is not an
// absolute path.
std::vector<std::filesystem::path> mapFolders(const std::filesystem::path& programFolder);

// The file a map's name stands for: the name itself when it is a file; else, for a bare name
// without a folder, the map of that name (with or without ".map") in the first folder that has it.
Result<std::filesystem::path> findMapFile(const std::string& name, const std::filesystem::path& programFolder);
