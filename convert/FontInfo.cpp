/*
 * Measures the glyphs of a font and writes the result as text or as JSON. describeFont turns the
 * document into a FontInfo, with inkBox measuring each glyph; formatFontInfo and fontInfoJson work
 * from that record alone, so both forms show the same values.
 */
#include "FontInfo.h"

#include "Unicode.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>

std::optional<InkBox> inkBox(const GlyphRecord& glyph, int height)
{
    std::optional<InkBox> box;
    // The cap keeps rows past MaxFontHeight from being asked for. A height of 0 gives no box.
    for (int row = 0; row < std::min(height, MaxFontHeight); ++row) {
        for (int col = 0; col < GlyphColumns; ++col) {
            if (!glyph.pixel(row, col))
                continue;
            // Rows are visited downwards, so the first lit pixel fixes Top and the latest one is
            // Bottom; only the columns can widen either way. Lit pixels at row 2, column 5 and row
            // 3, column 1 give columns 1-5, rows 2-3.
            if (!box)
                box = InkBox{col, row, col, row};
            box->Left = std::min(box->Left, col);
            box->Right = std::max(box->Right, col);
            box->Bottom = row;
        }
    }
    return box;
}

FontInfo describeFont(const FontDocument& font, std::size_t fileSize, const CharacterMap& map)
{
    FontInfo info;
    info.FileSize = fileSize;
    info.Height = font.FontHeight();
    info.TrailerLength = font.TrailerCount();
    for (int i = 0; i < GlyphCount; ++i) {
        const GlyphRecord& glyph = font.glyph(i);
        const int code = FirstCode + i;
        info.Glyphs.push_back({code, map.character(code), glyph.Width, inkBox(glyph, font.FontHeight())});
    }
    return info;
}

std::string formatFontInfo(const std::string& fileName, const FontInfo& info)
{
    std::string text = fileName + ": " + std::to_string(info.FileSize) + " bytes, height " + std::to_string(info.Height)
        + ", trailer " + std::to_string(info.TrailerLength) + " bytes\n";
    text += "code char    width ink (columns, rows)\n";
    for (const GlyphInfo& glyph : info.Glyphs) {
        // The character column is padded by characters, not bytes, so that Cyrillic lines up too.
        const std::string label = characterLabel(glyph.Character);
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: a two-byte
        // Cyrillic letter counts as 1.
        const auto shown = std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; });
        char code[16];
        std::snprintf(code, sizeof code, "%4d ", glyph.Code);
        char rest[64];
        if (glyph.Ink)
            std::snprintf(rest, sizeof rest, "%5d %d-%d, %d-%d\n", glyph.Width, glyph.Ink->Left, glyph.Ink->Right,
                          glyph.Ink->Top, glyph.Ink->Bottom);
        else
            std::snprintf(rest, sizeof rest, "%5d none\n", glyph.Width);
        // A label of 1 character gets 6 spaces, one of 9 still gets 1. Without the lower bound a
        // long label would make the count negative, and huge as a size_t.
        text += code + label + std::string(std::size_t(std::max<long>(1, 7 - long(shown))), ' ') + rest;
    }
    return text;
}

nlohmann::json fontInfoJson(const std::string& fileName, const FontInfo& info)
{
    nlohmann::json glyphs = nlohmann::json::array();
    for (const GlyphInfo& glyph : info.Glyphs) {
        // Stays null for a glyph without ink, so the "ink" key is there for every glyph.
        nlohmann::json ink = nullptr;
        if (glyph.Ink)
            ink = {{"left", glyph.Ink->Left}, {"top", glyph.Ink->Top}, {"right", glyph.Ink->Right}, {"bottom", glyph.Ink->Bottom}};
        glyphs.push_back({{"code", glyph.Code}, {"char", encodeUtf8(glyph.Character)}, {"width", glyph.Width}, {"ink", ink}});
    }
    return {{"file", fileName}, {"size", info.FileSize}, {"height", info.Height}, {"trailer", info.TrailerLength},
            {"glyphs", glyphs}};
}
