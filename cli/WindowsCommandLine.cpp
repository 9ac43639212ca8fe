#include "WindowsCommandLine.h"

#include "WindowsNames.h"

#include <windows.h>
#include <shellapi.h>

WindowsCommandLine::WindowsCommandLine()
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 0; wide && i < count; ++i)
        arguments_.push_back(windows::utf8(wide[i]));
    ::LocalFree(wide);
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
}
