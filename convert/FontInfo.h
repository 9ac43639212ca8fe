#pragma once

#include "CharacterMap.h"
#include "FontDocument.h"
#include "FontFormat.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The smallest box around a glyph's lit pixels, within the font's height; inclusive.
struct InkBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct GlyphInfo {
    int Code = 0;
    char32_t Character = 0;
    int Width = 0;
    std::optional<InkBox> Ink;  // none for a glyph without a lit pixel
};

struct FontInfo {
    std::size_t FileSize = 0;
    int Height = 0;
    std::size_t TrailerLength = 0;
    std::vector<GlyphInfo> Glyphs;
};

std::optional<InkBox> inkBox(const GlyphRecord& glyph, int height);
FontInfo describeFont(const FontDocument& font, std::size_t fileSize, const CharacterMap& map = {});

// For people: a summary line, then a line per glyph.
std::string formatFontInfo(const std::string& fileName, const FontInfo& info);
// For scripts: {"file", "size", "height", "trailer", "glyphs": [{"code", "char", "width", "ink"}]},
// "ink" being {"left", "top", "right", "bottom"} or null.
nlohmann::json fontInfoJson(const std::string& fileName, const FontInfo& info);
