#pragma once

#include <string>
#include <vector>

// The command line as the user typed it, each argument in UTF-8: on Windows the narrow argv holds
// only what the ANSI code page can, so a Cyrillic file name would arrive changed.
class WindowsCommandLine {
public:
    WindowsCommandLine();

    int argc() const { return int(pointers_.size()) - 1; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
};
