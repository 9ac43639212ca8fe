/*
 * Writes a font as the line-based text form and reads it back. Parser pulls lines from one
 * LineReader and only moves forward: signature, height, glyph blocks, then the trailer, which ends
 * the text. Glyphs gather in a table that starts blank, seen guards it against repeats and gaps,
 * and the FontDocument is filled once everything has been accepted. The first problem stops the
 * reading and is kept in Error with the number of the line last read. The writer and the parser
 * must agree on the order and layout of the lines, so a change to one needs the other.
 */
#include "TextForm.h"

#include "Unicode.h"
#include "GlyphText.h"

#include <charconv>
#include <optional>
#include <vector>

namespace {


// Lines one by one, with their numbers, "\r\n" taken as "\n".
class LineReader {
public:
    explicit LineReader(std::string_view text) : Rest_(text) {}

    std::optional<std::string_view> next()
    {
        // A final '\n' leaves nothing behind it and so adds no empty last line. Number_ stays at
        // the last line once the text runs out, which is the line an error then names.
        if (Rest_.empty())
            return std::nullopt;
        ++Number_;
        const auto end = Rest_.find('\n');
        std::string_view line = Rest_.substr(0, end);
        Rest_ = end == std::string_view::npos ? std::string_view{} : Rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }
    // The next line that is not blank.
    std::optional<std::string_view> nextFilled()
    {
        while (auto line = next()) {
            // Skipped lines still count in number(). A line of spaces is not empty, so it is
            // returned.
            if (!line->empty())
                return line;
        }
        return std::nullopt;
    }
    int number() const { return Number_; }

private:
    std::string_view Rest_;
    int Number_ = 0;
};

// Splits at runs of spaces; a tab is part of a field. "glyph 65 A width 7" gives five fields,
// however many spaces lie between them.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const auto start = line.find_first_not_of(' ', pos);
        if (start == std::string_view::npos)
            break;
        const auto end = line.find(' ', start);
        out.push_back(line.substr(start, end - start));
        pos = end == std::string_view::npos ? line.size() : end;
    }
    return out;
}

// The whole field must be a decimal number: from_chars takes no leading space or '+', "12a" fails
// the check of the end, and a value too large for a long comes back as an error.
std::optional<long> number(std::string_view field)
{
    long value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// "name VALUE" with a value within the bounds.
std::optional<long> namedNumber(std::string_view line, std::string_view name, long low, long high)
{
    const auto parts = fields(line);
    if (parts.size() != 2 || parts[0] != name)
        return std::nullopt;
    const auto value = number(parts[1]);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

std::optional<std::uint8_t> hexByte(std::string_view digits)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc{} || end != digits.data() + digits.size() || value > 0xFF)
        return std::nullopt;
    return std::uint8_t(value);
}

// A glyph header must split at spaces into exactly five fields, so a label with a space in it
// would make the line unreadable: such a character is written by its code point name.
std::string characterField(char32_t character)
{
    const std::string label = characterLabel(character);
    return label.find(' ') == std::string::npos ? label : codePointName(character);
}

struct Parser {
    LineReader Lines;
    // "line N: why", N the line the reader stopped at.
    Reason Error;

    bool fail(Reason reason)
    {
        Error = Reason::words("line %1: %2", Lines.number(), std::move(reason));
        return false;
    }

    bool parseGlyph(std::string_view header, int height, GlyphTable& table, std::vector<bool>& seen)
    {
        const auto parts = fields(header);
        // The fields are counted first, so that parts[1] and parts[4] exist. The character in
        // parts[2] is not compared with anything.
        const auto code = parts.size() == 5 ? number(parts[1]) : std::nullopt;
        const auto width = parts.size() == 5 ? number(parts[4]) : std::nullopt;
        if (parts.size() != 5 || parts[0] != "glyph" || parts[3] != "width" || !code || !width)
            return fail(Reason::words("expected \"glyph CODE CHAR width WIDTH\""));
        if (*code < FirstCode || *code >= FirstCode + GlyphCount)
            return fail(Reason::words("glyph code %1 is not from 33 to 126", *code));
        if (*width < 0 || *width > 255)
            return fail(Reason::words("width %1 is not from 0 to 255", *width));
        const std::size_t index = std::size_t(*code - FirstCode);
        if (seen[index])
            return fail(Reason::words("glyph %1 appears twice", *code));
        seen[index] = true;

        GlyphRecord& glyph = table[index];
        glyph.Width = std::uint8_t(*width);
        // Rows come from next and not nextFilled: a blank line inside a glyph is an error, not
        // skipped. A height of 0 reads no rows.
        for (int row = 0; row < height; ++row) {
            const auto line = Lines.next();
            if (!line || line->size() != GlyphColumns)
                return fail(Reason::words("expected a row of 16 '#' or '.' for glyph %1", *code));
            for (int col = 0; col < GlyphColumns; ++col) {
                const char mark = (*line)[std::size_t(col)];
                if (mark != LitMark && mark != OffMark)
                    return fail(Reason::words("'%1' in a row: only '#' and '.' may be used", std::string(1, mark)));
                // Bits are only added here, which relies on the table starting blank and on seen
                // letting each glyph in once.
                if (mark == LitMark)
                    glyph.Rows[std::size_t(row)] |= columnMask(col);
            }
        }
        return true;
    }

    bool parseTrailer(long count, std::vector<std::uint8_t>& trailer)
    {
        // Nothing is reserved for count, so a large number announced takes no memory until its
        // bytes are really there. Lines shorter than the full 32 bytes are accepted.
        while (trailer.size() < std::size_t(count)) {
            const auto line = Lines.nextFilled();
            if (!line)
                return fail(Reason::words("the trailer ends after %1 of %2 bytes", trailer.size(), count));
            if (line->size() % 2 != 0 || line->size() > 2 * TrailerBytesPerLine)
                return fail(Reason::words("expected a line of up to 32 bytes in hexadecimal"));
            for (std::size_t i = 0; i < line->size(); i += 2) {
                const auto byte = hexByte(line->substr(i, 2));
                if (!byte)
                    return fail(Reason::words("%1 is not a hexadecimal byte", quoted(line->substr(i, 2))));
                trailer.push_back(std::uint8_t(*byte));
            }
        }
        // The last line can overshoot: with 4 bytes announced and a line of 5, the loop ends at 5
        // and the text is refused here.
        if (trailer.size() != std::size_t(count))
            return fail(Reason::words("the trailer has more than the %1 bytes announced", count));
        if (Lines.nextFilled())
            return fail(Reason::words("text after the trailer"));
        return true;
    }

    std::optional<FontDocument> parse()
    {
        // Read with next, so that the signature has to be the very first line, with no blank one
        // before it.
        const auto signature = Lines.next();
        if (!signature || *signature != TextFormSignature) {
            fail(Reason::words("expected \"%1\"", std::string(TextFormSignature)));
            return std::nullopt;
        }
        const auto heightLine = Lines.nextFilled();
        const auto height = heightLine ? namedNumber(*heightLine, "height", 0, MaxFontHeight) : std::nullopt;
        if (!height) {
            fail(Reason::words("expected \"height H\" with H from 0 to 16"));
            return std::nullopt;
        }
        GlyphTable table = blankGlyphTable();
        std::vector<bool> seen(GlyphCount, false);
        std::vector<std::uint8_t> trailer;
        for (;;) {
            const auto line = Lines.nextFilled();
            if (!line) {
                fail(Reason::words("expected \"trailer N\" at the end"));
                return std::nullopt;
            }
            if (line->substr(0, 8) == "trailer ") {
                const auto count = namedNumber(*line, "trailer", 0, 1L << 30);
                if (!count) {
                    fail(Reason::words("expected \"trailer N\""));
                    return std::nullopt;
                }
                // The trailer line closes the glyphs, so a gap can be told only now. The lowest
                // missing code is the one named.
                for (int i = 0; i < GlyphCount; ++i) {
                    if (!seen[std::size_t(i)]) {
                        fail(Reason::words("glyph %1 is missing", FirstCode + i));
                        return std::nullopt;
                    }
                }
                if (!parseTrailer(*count, trailer))
                    return std::nullopt;
                break;
            }
            if (!parseGlyph(*line, int(*height), table, seen))
                return std::nullopt;
        }
        // Built last, so that a refused text never yields a half-filled font.
        FontDocument font;
        font.replaceFont(table, std::uint8_t(*height), std::move(trailer));
        return font;
    }
};

} // namespace

std::string writeTextForm(const FontDocument& font, const CharacterMap& map)
{
    const int height = std::min<int>(font.FontHeight(), MaxFontHeight);
    std::string text;
    // An estimate that spares regrowth: 32 for a glyph's header, 17 a row (16 marks and '\n') and
    // two digits a trailer byte. Height 12 gives 64 + 94 x (32 + 204) = 22248 before the trailer.
    text.reserve(64 + std::size_t(GlyphCount) * (32 + std::size_t(height) * 17) + font.TrailerCount() * 2);
    text += TextFormSignature;
    text += "\nheight " + std::to_string(height) + "\n";
    for (int i = 0; i < GlyphCount; ++i) {
        const GlyphRecord& glyph = font.glyph(i);
        const int code = FirstCode + i;
        text += "\nglyph " + std::to_string(code) + " " + characterField(map.character(code)) + " width "
            + std::to_string(glyph.Width) + "\n";
        for (int row = 0; row < height; ++row)
            text += rowText(glyph, row) + '\n';
    }
    text += "\ntrailer " + std::to_string(font.TrailerCount()) + "\n";
    const auto& trailer = font.TrailerBuffer();
    // A trailer of 70 bytes gives lines starting at 0, 32 and 64, the last with 6 bytes; an empty
    // one gives none.
    for (std::size_t first = 0; first < trailer.size(); first += TrailerBytesPerLine)
        text += trailerHexLine(trailer, first) + '\n';
    return text;
}

Result<FontDocument> parseTextForm(std::string_view text)
{
    Parser parser{LineReader(text), {}};
    if (auto font = parser.parse())
        return std::move(*font);
    return failure(parser.Error);
}
