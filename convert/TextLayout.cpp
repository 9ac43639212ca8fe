/*
 * Places the characters of a line and draws them. layOutText asks glyphShowing for each character,
 * records where its ink or advance ends and moves the pen; fittingPicture can shorten such a line,
 * and drawText paints one. A layout holds glyph numbers and not pixels, so drawText must be given
 * the font it was made from: the ink fits the picture because layOutText measured it there.
 */
#include "TextLayout.h"

#include <algorithm>

namespace {

constexpr char32_t LastCode = FirstCode + GlyphCount - 1;

bool hasOwnGlyph(char32_t character)
{
    return character >= char32_t(FirstCode) && character <= LastCode;
}

int rightmostInk(const GlyphRecord& glyph, int height)
{
    int right = -1;
    for (int row = 0; row < height; ++row) {
        // Starting past the best column so far is enough, as nearer pixels cannot change the
        // result. A blank glyph gives -1.
        for (int col = right + 1; col < GlyphColumns; ++col) {
            if (glyph.pixel(row, col))
                right = col;
        }
    }
    return right;
}

std::int64_t widthOf(const std::vector<SetCharacter>& characters)
{
    // The maximum is taken over the whole line, since a wide glyph can reach past the one after
    // it.
    std::int64_t width = characters.empty() ? 0 : 1;
    for (const SetCharacter& character : characters)
        width = std::max(width, character.Right);
    return width;
}

} // namespace

std::optional<int> glyphShowing(char32_t character, const std::optional<CharacterMap>& map)
{
    if (!map)
        return hasOwnGlyph(character) ? std::optional<int>(int(character) - FirstCode) : std::nullopt;
    // Other slots than the character's own come first, the lowest code winning. With 'A' placed at
    // 66, 'A' gives 66 - 33 = 33, and 'B' gives none unless the map places it elsewhere.
    for (int code = FirstCode; code <= int(LastCode); ++code) {
        if (map->character(code) == character && char32_t(code) != character)
            return code - FirstCode;
    }
    if (hasOwnGlyph(character) && map->character(int(character)) == character)
        return int(character) - FirstCode;
    return std::nullopt;
}

TextLayout layOutText(const FontDocument& font, std::u32string_view text, const TextSetting& setting)
{
    TextLayout layout;
    layout.Height = std::min<int>(font.FontHeight(), MaxFontHeight);
    std::int64_t pen = 0;
    for (const char32_t c : text) {
        SetCharacter set;
        set.X = pen;
        // Asked before the space is tested, so that a space the map places is drawn as its glyph.
        if (const auto glyph = glyphShowing(c, setting.Map)) {
            set.What = SetCharacter::Kind::Glyph;
            set.Glyph = *glyph;
            set.Advance = font.glyph(*glyph).Width;
            // At pen 10, with width 5 and ink up to column 7, this is 18; the pen moves to 15 and
            // Right stays 18.
            set.Right = pen + rightmostInk(font.glyph(*glyph), layout.Height) + 1;
        } else if (c == U' ') {
            set.Advance = setting.Space;
        } else {
            set.What = SetCharacter::Kind::Missing;
            set.Advance = std::max(setting.Space, MinMissingWidth);
        }
        pen += set.Advance;
        set.Right = std::max(set.Right, pen);
        layout.Characters.push_back(set);
    }
    layout.Width = widthOf(layout.Characters);
    return layout;
}

TextLayout fittingPicture(TextLayout layout, int scale)
{
    // Right only grows along the line, so the picture of every longer start is larger still.
    const auto tooLarge = std::find_if(layout.Characters.begin(), layout.Characters.end(), [&](const SetCharacter& c) {
        return !pictureSizeProblem(std::max<std::int64_t>(c.Right, 1) * scale, std::int64_t(layout.Height) * scale);
    });
    // A start of the line that holds this character is at least as wide as its Right, so every
    // longer one would be refused too.
    layout.Characters.erase(tooLarge, layout.Characters.end());
    layout.Width = widthOf(layout.Characters);
    return layout;
}

Result<GrayImage> drawText(const FontDocument& font, const TextLayout& layout)
{
    // Tested on the 64-bit width, before it is narrowed to int.
    if (auto fits = pictureSizeProblem(layout.Width, layout.Height); !fits)
        return std::unexpected(fits.error());
    GrayImage image = whiteImage(int(layout.Width), layout.Height);
    const int height = layout.Height;
    for (const SetCharacter& c : layout.Characters) {
        if (c.What != SetCharacter::Kind::Missing)
            continue;
        const int left = int(c.X);
        for (int row = 0; row < height; ++row) {
            for (int col = 0; col < c.Advance; ++col) {
                if (row == 0 || row == height - 1 || col == 0 || col == c.Advance - 1)
                    image.set(left + col, row, MissingShade);
            }
        }
    }
    for (const SetCharacter& c : layout.Characters) {
        if (c.What != SetCharacter::Kind::Glyph)
            continue;
        const GlyphRecord& glyph = font.glyph(c.Glyph);
        for (int row = 0; row < height; ++row) {
            for (int col = 0; col < GlyphColumns; ++col) {
                if (glyph.pixel(row, col))
                    image.set(int(c.X) + col, row, InkShade);
            }
        }
    }
    return image;
}
