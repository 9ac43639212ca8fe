#pragma once

// edit's options that line glyphs up with one another: --align-left[=N] and --monospace. Kept
// apart from the other operations' options, which they only join.

#include "Commands.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

void addAlignmentOptions(CLI::App* command);

// The operation an alignment option stands for, with its value; none for any other option.
std::optional<EditOperation> alignmentOperationOf(const std::string& option, const std::string& value);
