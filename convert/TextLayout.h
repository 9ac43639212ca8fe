#pragma once

#include "CharacterMap.h"
#include "PngImage.h"
#include "FontDocument.h"
#include "Result.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The glyph (0 to 93) that shows a character, or none. Without a map, each code from 33 to 126
// shows its own glyph. With one, a character the map places shows the glyph of its slot, and an
// ASCII character whose slot the map leaves alone shows its own; every other character, an ASCII
// one whose slot the map gives to another character included, has none.
std::optional<int> glyphShowing(char32_t character, const std::optional<CharacterMap>& map);

// A missing character's box is the space's width, but never so narrow that it cannot be seen.
inline constexpr int MinMissingWidth = 2;

struct TextSetting {
    // The font has no glyph for the space: it advances by this many pixels.
    int Space = 4;
    std::optional<CharacterMap> Map;
};

struct SetCharacter {
    enum class Kind { Glyph, Space, Missing };
    Kind What = Kind::Space;
    // 0 to 93 for a glyph, else -1.
    int Glyph = -1;
    // In font pixels from the start of the line.
    std::int64_t X = 0;
    int Advance = 0;
    // Where its advance or its rightmost lit pixel ends, whichever is further.
    std::int64_t Right = 0;
};

// A line set as the game sets it: from the left edge, each glyph drawn with its top row at the top
// of the line and the pen moved on by its width, so that pixels past the width overlap the next
// character. A character without a glyph is an outlined box. The line is the font's height high
// and as wide as the furthest Right of its characters (at least 1 when there is any).
struct TextLayout {
    std::vector<SetCharacter> Characters;
    std::int64_t Width = 0;
    int Height = 0;
};

TextLayout layOutText(const FontDocument& font, std::u32string_view text, const TextSetting& setting);

// The longest start of the line whose picture, each font pixel scale x scale, may be made
// (pictureSizeProblem).
TextLayout fittingPicture(TextLayout layout, int scale);

// The line at one pixel per font pixel: boxes first, so that a glyph reaching into one stays lit.
inline constexpr std::uint8_t PaperShade = 255;
inline constexpr std::uint8_t InkShade = 0;
inline constexpr std::uint8_t MissingShade = 160;
// Refused with pictureSizeProblem's reason.
Result<GrayImage> drawText(const FontDocument& font, const TextLayout& layout);
