#pragma once

#include "Result.h"

#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

// The value of a call the test cannot go on without. A failure ends the test as an ASSERT does,
// which cannot hand a value on: GoogleTest reports the exception with the call's place and the
// failure's message.
template <class T>
T succeeded(Result<T> result, std::source_location call = std::source_location::current())
{
    if (!result)
        throw std::runtime_error(std::string(call.file_name()) + ":" + std::to_string(call.line())
                                 + ": failed: " + result.error().message);
    return std::move(*result);
}
