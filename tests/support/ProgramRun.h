#pragma once

#include <string>
#include <vector>

// A program run to its end, as a user's shell would run it.
struct ProgramRun {
    int ExitCode = -1;  // -1 when it could not be started or crashed
    std::string Stdout;
    std::string Stderr;
};

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDirectory = {});
