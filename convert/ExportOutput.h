#pragma once

#include "Result.h"

#include <cstdint>
#include <vector>

// What an export gives: the file's bytes, or why it cannot be made.
using ExportOutput = Result<std::vector<std::uint8_t>>;
