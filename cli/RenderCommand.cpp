#include "cli/CliFiles.h"
#include "cli/Commands.h"

#include "convert/TextRender.h"


int runRender(const RenderRequest& request)
{
    if (auto problem = textProblem(request.Text)) {
        complainOfUsage("TEXT: " + *problem);
        return ExitUsage;
    }
    const auto loaded = readGameFont(request.File);
    if (!loaded)
        return ExitRefused;
    return writeMadeFile(request.File, renderText(loaded->Font, request.Text, {request.Space, request.Scale, std::nullopt}),
                         request.Output, request.Force);
}
