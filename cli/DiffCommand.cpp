#include "CliFiles.h"
#include "Commands.h"
#include "MapFile.h"

#include "FontDiff.h"

#include <iostream>

int runDiff(const DiffRequest& request)
{
    const auto map = loadCharacterMap(request.MapFile);
    if (!map)
        return ExitRefused;
    const auto first = readGameFont(request.First);
    const auto second = readGameFont(request.Second);
    if (!first || !second)
        return ExitRefused;
    const auto lines = diffFonts(first->Font, second->Font, request.First, request.Second, *map);
    for (const std::string& line : lines)
        std::cout << line << '\n';
    return lines.empty() ? ExitSuccess : ExitRefused;
}
