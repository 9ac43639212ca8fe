#include "CliFiles.h"
#include "Commands.h"
#include "MapFile.h"

#include "FileKind.h"
#include "FontInfo.h"
#include "SourceFaces.h"
#include "TextForm.h"

#include <iostream>

int runInfo(const InfoRequest& request)
{
    const auto map = loadCharacterMap(request.MapFile);
    if (!map)
        return ExitRefused;
    int status = ExitSuccess;
    nlohmann::json all = nlohmann::json::array();
    bool first = true;
    const auto show = [&](nlohmann::json json, const std::string& text) {
        if (request.Json) {
            all.push_back(std::move(json));
        } else {
            std::cout << (first ? "" : "\n") << text;
            first = false;
        }
    };
    for (const std::string& file : request.Files) {
        // A font to import is told by its content, as import tells it, and shows its faces.
        const auto bytes = readInput(file, MaxTextFormSize);
        if (!bytes) {
            status = ExitRefused;
            continue;
        }
        const FileKind kind = detectFileKind(*bytes);
        if (isFreeTypeKind(kind)) {
            const auto faces = listSourceFaces(*bytes);
            if (!faces) {
                complain(file, faces.error().message);
                status = ExitRefused;
                continue;
            }
            show(sourceFacesJson(file, fileKindName(kind), *faces), formatSourceFaces(file, fileKindName(kind), *faces));
            continue;
        }
        const auto loaded = bytes->size() <= MaxFontFileSize ? gameFontOf(file, *bytes) : std::nullopt;
        if (!loaded) {
            if (bytes->size() > MaxFontFileSize)
                complain(file, tooLargeReason(MaxFontFileSize));
            status = ExitRefused;
            continue;
        }
        const FontInfo info = describeFont(loaded->Font, loaded->Size, *map);
        show(fontInfoJson(file, info), formatFontInfo(file, info));
    }
    if (request.Json)
        std::cout << all.dump(1) << '\n';
    return status;
}
