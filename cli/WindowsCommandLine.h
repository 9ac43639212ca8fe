#pragma once

#include <string>
#include <vector>

// The command line as the user typed it, each argument in UTF-8: on Windows the narrow argv holds
// only what the ANSI code page can, so a Cyrillic file name would arrive changed. The wide
// arguments come from the C runtime (the program's entry is wmain), which splits the line by the
// rules every Windows program follows; asking SHELL32 to split it again would load SHELL32 and
// the half of the desktop it needs, at every start.
class WindowsCommandLine {
public:
    WindowsCommandLine(int argc, wchar_t** wideArgv);

    int argc() const { return int(pointers_.size()) - 1; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
};
