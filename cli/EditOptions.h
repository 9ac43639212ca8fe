#pragma once

#include "Commands.h"

#include <CLI/CLI.hpp>

// edit's command line: its operations are kept in the order they were given.
void addEdit(CLI::App& app, EditRequest& request);
