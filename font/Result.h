#pragma once

#include <expected>
#include <string>
#include <utility>

// A value, or why not. Every call of the font core, the file library and the conversions that
// can fail returns this; the reason is for the developer and the log, in English.
template <class T>
using Result = std::expected<T, std::string>;

inline std::unexpected<std::string> failure(std::string why)
{
    return std::unexpected<std::string>(std::move(why));
}
