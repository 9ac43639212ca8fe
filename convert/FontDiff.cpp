#include "convert/FontDiff.h"

#include "convert/Unicode.h"
#include "font/GlyphText.h"

#include <algorithm>
#include <cstdio>

namespace {

// The row's line in one font's side of a glyph's changes, '-' or '+', without its pixels.
std::string rowLabel(char side, int row)
{
    char label[24];
    std::snprintf(label, sizeof label, "%crow %2d ", side, row);
    return label;
}

// Rows a font stores; those beyond its height are not part of its file.
std::uint32_t storedRow(const FontDocument& font, int glyph, int row)
{
    return row < font.FontHeight() ? font.glyph(glyph).Rows[std::size_t(row)] & 0xFFFFu : 0u;
}

void diffGlyph(const FontDocument& a, const FontDocument& b, int i, std::vector<std::string>& lines)
{
    const GlyphRecord& ga = a.glyph(i);
    const GlyphRecord& gb = b.glyph(i);
    const int rows = std::min(MaxFontHeight, std::max<int>(a.FontHeight(), b.FontHeight()));
    std::vector<int> changedRows;
    for (int row = 0; row < rows; ++row) {
        if (storedRow(a, i, row) != storedRow(b, i, row))
            changedRows.push_back(row);
    }
    if (ga.Width == gb.Width && changedRows.empty())
        return;

    const int code = FirstCode + i;
    std::string what;
    if (ga.Width != gb.Width)
        what = "width";
    if (!changedRows.empty())
        what += what.empty() ? "pixels" : " and pixels";
    lines.push_back("@@ glyph " + std::to_string(code) + " '" + characterLabel(char32_t(code)) + "': " + what + " @@");
    if (ga.Width != gb.Width) {
        lines.push_back("-width " + std::to_string(ga.Width));
        lines.push_back("+width " + std::to_string(gb.Width));
    }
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
    for (std::size_t first = 0; first < std::max(a.size(), b.size()); first += TrailerBytesPerLine) {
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
                                   const std::string& nameB)
{
    std::vector<std::string> lines;
    if (a.FontHeight() != b.FontHeight()) {
        lines.push_back("@@ height @@");
        lines.push_back("-height " + std::to_string(a.FontHeight()));
        lines.push_back("+height " + std::to_string(b.FontHeight()));
    }
    for (int i = 0; i < GlyphCount; ++i)
        diffGlyph(a, b, i, lines);
    diffTrailer(a.TrailerBuffer(), b.TrailerBuffer(), lines);
    if (!lines.empty()) {
        lines.insert(lines.begin(), {"--- " + nameA, "+++ " + nameB});
    }
    return lines;
}
