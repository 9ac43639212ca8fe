#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string_view>

// A whole number written in decimal digits only ("12", "007"), or none: no sign, no space, no
// "0x", nothing after it, nothing that overflows.
std::optional<int> decimalNumber(std::string_view text);

// The check of a number option: decimal digits only and from min to max, else a usage error that
// names the option and the value. The value is handed on in its plain decimal form, so that what
// the option reads is what was checked (CLI11's own conversion would take "010" as octal).
CLI::Validator decimalIn(int min, int max);
