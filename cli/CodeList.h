#pragma once

#include "Result.h"

#include <set>
#include <string>
#include <string_view>

// "33-47,65,97-122": codes and ranges of codes from 33 to 126, separated by commas.
Result<std::set<int>> parseCodeList(std::string_view text);
