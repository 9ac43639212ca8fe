#include "CliFiles.h"
#include "Commands.h"
#include "MapFile.h"

#include "TextRender.h"

int runRender(const RenderRequest& request)
{
    // Without a map only the codes themselves can be set; with one, the text as the map reads it.
    std::optional<CharacterMap> map;
    if (request.MapFile) {
        map = loadCharacterMap(request.MapFile);
        if (!map)
            return ExitRefused;
    }
    if (auto settable = textProblem(request.Text, map); !settable) {
        complainOfUsage("TEXT: " + settable.error().message);
        return ExitUsage;
    }
    const auto loaded = readGameFont(request.File);
    if (!loaded)
        return ExitRefused;
    return writeMadeFile(request.File, renderText(loaded->Font, request.Text, {request.Space, request.Scale, map}),
                         request.Output, request.Force);
}
