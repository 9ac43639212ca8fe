#include "cli/CliFiles.h"
#include "cli/Commands.h"

#include "convert/TextRender.h"

#include <iostream>

int runRender(const RenderRequest& request)
{
    if (auto problem = textProblem(request.Text)) {
        complainOfUsage("TEXT: " + *problem);
        return ExitUsage;
    }
    const auto loaded = readGameFont(request.File);
    if (!loaded)
        return ExitRefused;
    const ExportOutput output = renderText(loaded->Font, request.Text, {request.Space, request.Scale});
    if (!output.ok()) {
        complain(request.File, output.Error);
        return ExitRefused;
    }
    if (!writeOutput(request.Output, output.Bytes, request.Force))
        return ExitRefused;
    std::cout << "wrote " << request.Output << '\n';
    return ExitSuccess;
}
