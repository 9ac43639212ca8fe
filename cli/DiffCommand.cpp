#include "cli/CliFiles.h"
#include "cli/Commands.h"

#include "convert/FontDiff.h"

#include <iostream>

int runDiff(const DiffRequest& request)
{
    const auto first = readGameFont(request.First);
    const auto second = readGameFont(request.Second);
    if (!first || !second)
        return ExitRefused;
    const auto lines = diffFonts(first->Font, second->Font, request.First, request.Second);
    for (const std::string& line : lines)
        std::cout << line << '\n';
    return lines.empty() ? ExitSuccess : ExitRefused;
}
