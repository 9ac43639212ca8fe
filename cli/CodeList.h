#pragma once

#include <set>
#include <string>
#include <string_view>
#include <variant>

// "33-47,65,97-122": codes and ranges of codes from 33 to 126, separated by commas.
// A string says what is wrong.
std::variant<std::set<int>, std::string> parseCodeList(std::string_view text);
