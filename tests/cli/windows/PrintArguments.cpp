// Prints each argument the companion's start-up gives it, one a line in UTF-8, so that a test can
// see how a raw Windows command line was split.

#include "WindowsCommandLine.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

int wmain(int argc, wchar_t** wideArgv)
{
    // Lines end in LF alone, as the companion's output does.
    _setmode(_fileno(stdout), _O_BINARY);
    WindowsCommandLine commandLine(argc, wideArgv);
    for (int i = 1; i < commandLine.argc(); ++i)
        std::printf("%s\n", commandLine.argv()[i]);
    return 0;
}
