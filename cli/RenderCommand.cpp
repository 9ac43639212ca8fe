#include "CliFiles.h"
#include "Commands.h"
#include "MapFile.h"

#include "TextRender.h"

Result<int> runRender(const RenderRequest& request)
{
    // Without a map only the codes themselves can be set; with one, the text as the map reads it.
    std::optional<CharacterMap> map;
    if (request.MapFile) {
        auto loaded = loadCharacterMap(request.MapFile);
        if (!loaded)
            return std::unexpected(loaded.error());
        map = std::move(*loaded);
    }
    if (auto settable = textProblem(request.Text, map); !settable)
        return usageFailure("TEXT: " + settable.error().message);
    const auto loaded = readGameFont(request.File);
    if (!loaded)
        return std::unexpected(loaded.error());
    return writeMadeFile(request.File, renderText(loaded->Font, request.Text, {request.Space, request.Scale, map}),
                         request.Output, request.Force);
}
