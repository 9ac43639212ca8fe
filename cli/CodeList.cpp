/*
 * Takes the text apart item by item at the commas and gathers the codes in a set, so they come out
 * ascending and without duplicates.
 */
#include "CodeList.h"

#include "Unicode.h"
#include "FontDocument.h"

#include <charconv>
#include <optional>

namespace {

// The whole field must be a number: "65x", " 65" and an empty field give nothing.
std::optional<int> code(std::string_view field)
{
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc{} || end != field.data() + field.size() || value < FirstCode
        || value >= FirstCode + GlyphCount)
        return std::nullopt;
    return value;
}

} // namespace

Result<std::set<int>> parseCodeList(std::string_view text)
{
    std::set<int> codes;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // A single code is a range whose ends are equal. "33-35" adds 33, 34 and 35; "35-33" and
        // "33-" are refused.
        const auto dash = item.find('-');
        const auto low = code(item.substr(0, dash));
        const auto high = dash == std::string_view::npos ? low : code(item.substr(dash + 1));
        if (!low || !high || *high < *low)
            return failure(quoted(item) + " is not a code or a range of codes from 33 to 126");
        for (int c = *low; c <= *high; ++c)
            codes.insert(c);
        if (comma == std::string_view::npos)
            break;
        // After "65," an empty item remains, which the next turn refuses.
        text.remove_prefix(comma + 1);
    }
    return codes;
}
