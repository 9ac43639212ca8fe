/*
 * Compares two fonts and collects what differs as lines of text, the first font on the '-' side
 * and the second on the '+' side. diffFonts goes through the height, the glyph slots in code order
 * and the trailer, and each step appends to one shared list or leaves it alone. The header goes in
 * front only at the end and only if the list has lines, which is how equal fonts give an empty
 * result.
 */
#include "FontDiff.h"

#include "Unicode.h"
#include "GlyphText.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace {

// Rows and columns as the user counts them, from 1; a row's label starts with its font's side of
// the changes, '-' or '+'.
std::string rowLabel(char side, int row)
{
    const std::string number = std::to_string(row + 1);
    std::string label(1, side);
    // One-digit numbers get a second space so that the pixels line up: index 8 gives "-row  9 "
    // and index 9 gives "-row 10 ".
    label += number.size() < 2 ? "row  " : "row ";
    label += number;
    label += ' ';
    return label;
}

std::string columnsText(int first, int last)
{
    return first == last ? "column " + std::to_string(first + 1)
                         : "columns " + std::to_string(first + 1) + "-" + std::to_string(last + 1);
}

std::string glyphName(int code, const CharacterMap& map)
{
    std::string name = std::to_string(code) + " '" + characterLabel(char32_t(code)) + "'";
    if (map.character(code) != char32_t(code))
        name += " (" + characterLabel(map.character(code)) + ")";
    return name;
}

// Rows a font stores; those beyond its height are not part of its file.
std::uint32_t storedRow(const FontDocument& font, int glyph, int row)
{
    // A row past the height reads as blank, so pixels left over there never count as a change. It
    // also means that a blank row only one font has is not listed; the height hunk alone tells of
    // it.
    return row < font.FontHeight() ? font.glyph(glyph).Rows[std::size_t(row)] & 0xFFFFu : 0u;
}

void diffGlyph(const FontDocument& a, const FontDocument& b, int i, const CharacterMap& map,
               std::vector<std::string>& lines)
{
    const GlyphRecord& ga = a.glyph(i);
    const GlyphRecord& gb = b.glyph(i);
    // Goes by the taller font, so rows that only one of them has are compared too, but never past
    // the rows a record holds.
    const int rows = std::min(MaxFontHeight, std::max<int>(a.FontHeight(), b.FontHeight()));
    std::vector<int> changedRows;
    std::uint32_t changedColumns = 0;
    for (int row = 0; row < rows; ++row) {
        const std::uint32_t changed = storedRow(a, i, row) ^ storedRow(b, i, row);
        if (changed != 0)
            changedRows.push_back(row);
        // Gathers the changed columns of all rows, so the hunk's heading names one span that
        // covers them.
        changedColumns |= changed;
    }
    if (ga.Width == gb.Width && changedRows.empty())
        return;

    const int code = FirstCode + i;
    std::string what;
    if (ga.Width != gb.Width)
        what = "width";
    if (!changedRows.empty()) {
        // Bit 15 is column 0: the highest changed bit is the leftmost changed column.
        const int first = std::countl_zero(std::uint16_t(changedColumns));
        // With columns 4 and 5 changed the mask is 0x0C00: 4 leading zeros give first = 4, 10
        // trailing zeros give last = 15 - 10 = 5, and the text says "columns 5-6". The mask cannot
        // be 0 here, because some row changed.
        const int last = GlyphColumns - 1 - std::countr_zero(std::uint16_t(changedColumns));
        what += (what.empty() ? "pixels in " : " and pixels in ") + columnsText(first, last);
    }
    lines.push_back("@@ glyph " + glyphName(code, map) + ": " + what + " @@");
    if (ga.Width != gb.Width) {
        lines.push_back("-width " + std::to_string(ga.Width));
        lines.push_back("+width " + std::to_string(gb.Width));
    }
    // Two loops keep the '-' rows together ahead of the '+' rows. From height 12 to 14, a changed
    // row 13 shows "(none)" on the '-' side.
    for (const int row : changedRows)
        lines.push_back(rowLabel('-', row) + (row < a.FontHeight() ? rowText(ga, row) : "(none)"));
    for (const int row : changedRows)
        lines.push_back(rowLabel('+', row) + (row < b.FontHeight() ? rowText(gb, row) : "(none)"));
}

std::string trailerLine(const std::vector<std::uint8_t>& trailer, std::size_t first)
{
    char offset[16];
    std::snprintf(offset, sizeof offset, "%06zx ", first);
    return offset + trailerHexLine(trailer, first);
}

void diffTrailer(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, std::vector<std::string>& lines)
{
    if (a == b)
        return;
    lines.push_back("@@ trailer: " + std::to_string(a.size()) + " bytes, " + std::to_string(b.size()) + " bytes @@");
    std::vector<std::string> removed, added;
    // Lines are compared at the same offset and never realigned, so one byte inserted early can
    // make every later line differ.
    for (std::size_t first = 0; first < std::max(a.size(), b.size()); first += TrailerBytesPerLine) {
        // An empty string means that this side has ended; a real line starts with its offset and
        // is never empty.
        const std::string la = first < a.size() ? trailerLine(a, first) : "";
        const std::string lb = first < b.size() ? trailerLine(b, first) : "";
        if (la == lb)
            continue;
        if (!la.empty())
            removed.push_back("-" + la);
        if (!lb.empty())
            added.push_back("+" + lb);
    }
    lines.insert(lines.end(), removed.begin(), removed.end());
    lines.insert(lines.end(), added.begin(), added.end());
}

} // namespace

std::vector<std::string> diffFonts(const FontDocument& a, const FontDocument& b, const std::string& nameA,
                                   const std::string& nameB, const CharacterMap& map)
{
    std::vector<std::string> lines;
    if (a.FontHeight() != b.FontHeight()) {
        lines.push_back("@@ height @@");
        lines.push_back("-height " + std::to_string(a.FontHeight()));
        lines.push_back("+height " + std::to_string(b.FontHeight()));
    }
    for (int i = 0; i < GlyphCount; ++i)
        diffGlyph(a, b, i, map, lines);
    diffTrailer(a.TrailerBuffer(), b.TrailerBuffer(), lines);
    if (!lines.empty()) {
        lines.insert(lines.begin(), {"diff " + nameA + " " + nameB + ": rows and columns counted from 1",
                                     "--- " + nameA, "+++ " + nameB});
    }
    return lines;
}
