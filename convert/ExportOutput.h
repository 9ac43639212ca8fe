#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What an export gives: the file's bytes, or why it cannot be made.
struct ExportOutput {
    std::vector<std::uint8_t> Bytes;
    std::string Error;

    bool ok() const { return Error.empty(); }
};
