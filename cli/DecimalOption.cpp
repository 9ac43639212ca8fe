/*
 * Parses plain decimal numbers and builds on that a CLI11 check that also normalises the value.
 */
#include "DecimalOption.h"

#include <charconv>

std::optional<int> decimalNumber(std::string_view text)
{
    // Tested first because from_chars by itself would accept a minus sign and stop quietly at a
    // trailing letter.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

CLI::Validator decimalIn(int min, int max)
{
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    // Captured by value, since the validator outlives this call. For 0 to 4, "003" becomes "3" and
    // "5" is refused.
    return CLI::Validator(
        [min, max, range](std::string& value) -> std::string {
            const auto number = decimalNumber(value);
            if (!number || *number < min || *number > max)
                return "\"" + value + "\" is not a whole number from " + range + " in decimal digits";
            value = std::to_string(*number);
            return {};
        },
        "INT in [" + std::to_string(min) + " - " + std::to_string(max) + "]", "");
}
