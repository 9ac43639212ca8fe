/*
 * Loads the character map and both fonts, prints the differences line by line, and tells through
 * the exit status whether there were any.
 */
#include "CliFiles.h"
#include "Commands.h"
#include "MapFile.h"

#include "FontDiff.h"

#include <iostream>

Result<int> runDiff(const DiffRequest& request)
{
    const auto map = loadCharacterMap(request.MapFile);
    if (!map)
        return std::unexpected(map.error());
    const auto first = readGameFont(request.First);
    // Out of memory ends the run at once, without loading a second font.
    if (!first && first.error().kind == ErrorKind::OutOfMemory)
        return std::unexpected(first.error());
    const auto second = readGameFont(request.Second);
    // Both refusals are named, so that one run shows all that is wrong.
    if (!first && !second)
        complain(first.error());
    // When both failed, the first has been printed already, so the second is returned.
    if (!first || !second)
        return std::unexpected(second ? first.error() : second.error());
    const auto lines = diffFonts(first->Font, second->Font, request.First, request.Second, *map);
    for (const std::string& line : lines)
        std::cout << line << '\n';
    return lines.empty() ? ExitSuccess : ExitRefused;
}
