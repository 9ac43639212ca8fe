/*
 * Writes a font document as BDF text and returns its bytes, or a failure that says why it cannot.
 * The height, baseline and character map are checked before any text is built. The header and each
 * glyph then use the same height and descent, so their boxes agree.
 */
#include "BdfExport.h"

#include "Unicode.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The size the font is said to have: its height in points at 75 dots per inch.
constexpr int Resolution = 75;

Result<void> distinctCharacters(const CharacterMap& map)
{
    std::map<char32_t, int> slots;
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
        // emplace leaves an existing entry alone, so on a clash the iterator still gives the
        // earlier slot for the message.
        const auto [where, added] = slots.emplace(map.character(code), code);
        if (!added)
            return failure("the map gives one character to two slots: " + codePointName(map.character(code))
                           + " is given to both slot " + std::to_string(where->second) + " and slot " + std::to_string(code));
    }
    return {};
}

// XLFD fields may not hold '-'; the family keeps letters, digits and spaces.
std::string xlfdFamily(const std::string& family)
{
    std::string clean;
    for (const char c : family) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ')
            clean += c;
    }
    // A family with no permitted character would leave the field empty, so a fixed name takes its
    // place.
    return clean.empty() ? "Game" : clean;
}

std::string line(const char* format, auto... values)
{
    // Output beyond 255 characters is cut off, so the family name, whose length is not bounded, is
    // appended outside this helper. The values must match the format's types.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

} // namespace

ExportOutput exportBdf(const FontDocument& font, const BdfExportOptions& options)
{
    const int height = std::min<int>(font.FontHeight(), MaxFontHeight);
    // Counted in rows from the top. A height of 16 with baseline 12 gives ascent 12, descent 4 and
    // boxes that start at -4; without the option the descent is 0.
    const int baseline = options.Baseline.value_or(height);
    if (height == 0)
        return failure("has height 0: a BDF font needs at least one row");
    if (baseline < 0 || baseline > height)
        return failure("a baseline of " + std::to_string(baseline) + " is not from 0 to the height " + std::to_string(height));
    if (auto distinct = distinctCharacters(options.Map); !distinct)
        return std::unexpected(distinct.error());

    const int descent = height - baseline;
    long widthSum = 0;
    for (const GlyphRecord& glyph : font.FontTable())
        widthSum += glyph.Width;
    // In tenths of a pixel, as XLFD wants it: an average of 7.25 is written as 73.
    const long averageWidth = std::lround(double(widthSum) * 10.0 / GlyphCount);

    std::string text;
    text += "STARTFONT 2.1\n";
    text += "FONT -Dravik-" + xlfdFamily(options.Family)
        + line("-Medium-R-Normal--%d-%d-%d-%d-P-%ld-ISO10646-1\n", height, height * 10, Resolution, Resolution, averageWidth);
    text += line("SIZE %d %d %d\n", height, Resolution, Resolution);
    text += line("FONTBOUNDINGBOX %d %d 0 %d\n", GlyphColumns, height, -descent);
    text += "STARTPROPERTIES 5\n";
    text += line("PIXEL_SIZE %d\n", height);
    text += line("FONT_ASCENT %d\n", baseline);
    text += line("FONT_DESCENT %d\n", descent);
    text += "CHARSET_REGISTRY \"ISO10646\"\n";
    text += "CHARSET_ENCODING \"1\"\n";
    text += "ENDPROPERTIES\n";
    text += line("CHARS %d\n", GlyphCount);
    for (int i = 0; i < GlyphCount; ++i) {
        const GlyphRecord& glyph = font.glyph(i);
        const auto character = static_cast<unsigned>(options.Map.character(FirstCode + i));
        // SWIDTH is the width in thousandths of the point size.
        const long scalable = std::lround(glyph.Width * 1000.0 * 72.0 / (double(height) * Resolution));
        // The name has at least four hex digits while ENCODING is decimal: U+0041 becomes uni0041
        // and 65.
        text += line("STARTCHAR uni%04X\n", character);
        text += line("ENCODING %u\n", character);
        text += line("SWIDTH %ld 0\n", scalable);
        text += line("DWIDTH %d 0\n", glyph.Width);
        // Every glyph gets the full cell as its box, so its own width shows only in SWIDTH and
        // DWIDTH.
        text += line("BBX %d %d 0 %d\n", GlyphColumns, height, -descent);
        text += "BITMAP\n";
        // Exactly as many rows as the box declares; the mask holds each one to four hex digits.
        for (int row = 0; row < height; ++row)
            text += line("%04X\n", static_cast<unsigned>(glyph.Rows[std::size_t(row)] & 0xFFFFu));
        text += "ENDCHAR\n";
    }
    text += "ENDFONT\n";
    return std::vector<std::uint8_t>(text.begin(), text.end());
}
