#include "CliFiles.h"
#include "Commands.h"
#include "MapFile.h"

#include "FontInfo.h"

#include <iostream>

int runInfo(const InfoRequest& request)
{
    const auto map = loadCharacterMap(request.MapFile);
    if (!map)
        return ExitRefused;
    int status = ExitSuccess;
    nlohmann::json all = nlohmann::json::array();
    bool first = true;
    for (const std::string& file : request.Files) {
        const auto loaded = readGameFont(file);
        if (!loaded) {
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
