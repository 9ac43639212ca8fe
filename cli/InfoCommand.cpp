#include "CliFiles.h"
#include "Commands.h"
#include "MapFile.h"

#include "FontInfo.h"

#include <iostream>

Result<int> runInfo(const InfoRequest& request)
{
    const auto map = loadCharacterMap(request.MapFile);
    if (!map)
        return std::unexpected(map.error());
    int status = ExitSuccess;
    nlohmann::json all = nlohmann::json::array();
    bool first = true;
    for (const std::string& file : request.Files) {
        const auto loaded = readGameFont(file);
        // Each refused file is named, and the others are still shown.
        if (!loaded) {
            complain(loaded.error());
            status = ExitRefused;
            continue;
        }
        const FontInfo info = describeFont(loaded->Font, loaded->Size, *map);
        if (request.Json) {
            all.push_back(fontInfoJson(file, info));
        } else {
            std::cout << (first ? "" : "\n") << formatFontInfo(file, info);
            first = false;
        }
    }
    if (request.Json)
        std::cout << all.dump(1) << '\n';
    return status;
}
