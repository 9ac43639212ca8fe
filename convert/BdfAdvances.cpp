/*
 * Reads BDF text line by line and collects the horizontal advances of the wanted encodings. A
 * glyph's encoding and advance are held until its ENDCHAR, so their lines may come in either
 * order, and a glyph lacking either is skipped.
 */
#include "BdfAdvances.h"

#include <charconv>
#include <optional>

namespace {

std::string_view firstWord(std::string_view line)
{
    // Stopping at a carriage return lets keywords match in text with CRLF line ends.
    return line.substr(0, line.find_first_of(" \t\r"));
}

// The first number after the keyword, or none when the line has no number there.
template <class Number>
std::optional<Number> numberAfter(std::string_view line, std::string_view keyword)
{
    line.remove_prefix(keyword.size());
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    line.remove_prefix(start);
    Number value{};
    // Parsing stops at the first character that is no digit, so "DWIDTH -3 0" gives -3. An
    // unsigned Number takes no minus sign, so "ENCODING -1" gives none.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc{})
        return std::nullopt;
    return value;
}

} // namespace

std::map<unsigned long, long long> bdfAdvances(std::string_view text, const std::set<unsigned long>& wanted)
{
    std::map<unsigned long, long long> advances;
    // The glyph being read: its encoding and its advance, when their lines came.
    std::optional<unsigned long> encoding;
    long long advance = 0;
    bool hasAdvance = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a newline; npos + 1 would wrap to 0 and read the same text
        // forever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::string_view keyword = firstWord(line);
        if (keyword == "STARTCHAR") {
            encoding.reset();
            hasAdvance = false;
        } else if (keyword == "ENCODING") {
            encoding = numberAfter<unsigned long>(line, keyword);
        } else if (keyword == "DWIDTH") {
            const auto given = numberAfter<long long>(line, keyword);
            hasAdvance = given.has_value();
            advance = given.value_or(0);
        } else if (keyword == "ENDCHAR") {
            // If an encoding occurs twice, the later glyph's advance replaces the earlier one.
            if (encoding && hasAdvance && wanted.count(*encoding) != 0)
                advances[*encoding] = advance;
            encoding.reset();
            hasAdvance = false;
        }
    }
    return advances;
}
