/*
 * Prints a description of each file given, either a game font with its glyphs or a font to import
 * with its faces. The content decides which of the two a file is. A file that fails is reported
 * and turns the exit status to ExitRefused, but the loop goes on; a map that fails ends the
 * command before any file is read.
 */
#include "CliFiles.h"
#include "Commands.h"
#include "MapFile.h"

#include "FileKind.h"
#include "FontInfo.h"
#include "SourceFaces.h"
#include "TextForm.h"

#include <iostream>

Result<int> runInfo(const InfoRequest& request)
{
    const auto map = loadCharacterMap(request.MapFile);
    if (!map)
        return std::unexpected(map.error());
    int status = ExitSuccess;
    nlohmann::json all = nlohmann::json::array();
    bool first = true;
    // Text is printed at once, with a blank line between files. JSON is gathered and printed after
    // the loop as one array, which is "[]" when every file was refused.
    const auto show = [&](nlohmann::json json, const std::string& text) {
        if (request.Json) {
            all.push_back(std::move(json));
        } else {
            std::cout << (first ? "" : "\n") << text;
            first = false;
        }
    };
    for (const std::string& file : request.Files) {
        // A font to import is told by its content, as import tells it, and shows its faces; each
        // refused file is named, and the others are still shown.
        const auto bytes = readInput(file, MaxTextFormSize);
        if (!bytes) {
            complain(bytes.error());
            status = ExitRefused;
            continue;
        }
        const FileKind kind = detectFileKind(*bytes);
        if (isFreeTypeKind(kind)) {
            const auto faces = listSourceFaces(*bytes);
            if (!faces) {
                complain(fileFailure(file, faces.error()).error());
                status = ExitRefused;
                continue;
            }
            show(sourceFacesJson(file, fileKindName(kind), *faces), formatSourceFaces(file, fileKindName(kind), *faces));
            continue;
        }
        // The read above allows MaxTextFormSize because the kind was not yet known; a game font
        // has its own limit, applied here before its bytes are parsed.
        const auto loaded = bytes->size() <= MaxFontFileSize ? gameFontOf(file, *bytes)
                                                             : fileFailure(file, tooLargeReason(MaxFontFileSize));
        if (!loaded) {
            complain(loaded.error());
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
