/*
 * Keeps UTF-8 copies of the wide arguments and a null-terminated pointer array over them.
 */
#include "WindowsCommandLine.h"

#include "WindowsNames.h"

WindowsCommandLine::WindowsCommandLine(int argc, wchar_t** wideArgv)
{
    for (int i = 0; i < argc && wideArgv[i]; ++i)
        arguments_.push_back(windows::utf8(wideArgv[i]));
    // A separate loop, since growing arguments_ can move the strings and leave earlier pointers
    // dangling.
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
}
