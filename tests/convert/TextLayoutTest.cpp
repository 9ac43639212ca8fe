/*
 * Tests how a text becomes a row of glyphs and then a picture. A character is first looked up to
 * find the slot that shows it, with or without a map; the layout then gives each character a place
 * and an advance, and the last tests bound the size of the picture made from it. The layout and
 * size tests share a font whose glyphs are 255 wide, so that the expected sizes are simple
 * products.
 */
#include "TextLayout.h"
#include "TextRender.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Stands for an empty result in the tables below. It cannot be mistaken for a glyph, whose index
// is at least 0.
constexpr int NoGlyph = -1;

// Does no range check, so it is meant for codes from FirstCode on: 'A' gives 65 - 33 = 32.
int glyphOf(char32_t code)
{
    return int(code) - FirstCode;
}

// A Cyrillic map in small: Ж in A's slot, A moved to B's, B nowhere; ю in '.', '.' moved to '/';
// D put in z's slot as well as left in its own.
CharacterMap smallMap()
{
    CharacterMap map;
    map.assign('A', U'Ж');
    map.assign('B', U'A');
    map.assign('.', U'ю');
    map.assign('/', U'.');
    map.assign('z', U'D');
    return map;
}

struct SlotCase {
    const char* name;
    char32_t character;
    bool withMap;
    int glyph;
};

TEST(TextLayoutTest, EachCharacterShowsTheGlyphOfItsSlotOrNone)
{
    const SlotCase cases[] = {
        {"a letter without a map", U'A', false, glyphOf('A')},
        {"the first code", U'!', false, 0},
        {"the last code", U'~', false, GlyphCount - 1},
        {"the space has no glyph", U' ', false, NoGlyph},
        {"delete", U'\x7f', false, NoGlyph},
        {"Cyrillic without a map", U'Ж', false, NoGlyph},
        {"a letter the map places", U'Ж', true, glyphOf('A')},
        {"an ASCII letter the map moves", U'A', true, glyphOf('B')},
        {"an ASCII letter whose slot is given away", U'B', true, NoGlyph},
        {"punctuation the map moves", U'.', true, glyphOf('/')},
        {"punctuation whose slot is given away", U'/', true, NoGlyph},
        {"a letter in a slot of punctuation", U'ю', true, glyphOf('.')},
        {"a slot the map leaves alone", U'C', true, glyphOf('C')},
        {"where the map puts it rather than its own slot", U'D', true, glyphOf('z')},
        {"a letter whose slot the map gives to another letter", U'z', true, NoGlyph},
        {"a character the map does not know", U'я', true, NoGlyph},
        {"the space with a map", U' ', true, NoGlyph},
    };
    // All cases run in one test, and SCOPED_TRACE adds the name of the current one to a failure.
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The map is wrapped in an optional so that both branches of the conditional have a common
        // type.
        const auto glyph = glyphShowing(c.character, c.withMap ? std::optional(smallMap()) : std::nullopt);
        EXPECT_EQ(glyph.value_or(NoGlyph), c.glyph);
    }
}

// The widest glyphs a font can hold, without any ink: only sizes are of interest here.
FontDocument wideFont(int height)
{
    FontDocument font;
    font.setHeight(std::uint8_t(height));
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        font.setWidth(glyph, 255);
    return font;
}

TEST(TextLayoutTest, AMissingCharacterIsABoxOfTheSpacesWidthAtLeastTwo)
{
    FontDocument font = wideFont(3);
    // A's slot now shows Ж, while the letter A is in B's. The narrow width makes a layout that
    // takes the wrong slot end with the wrong total.
    font.setWidth(glyphOf('A'), 2);
    for (const int space : {0, 1, 2, 5}) {
        SCOPED_TRACE(space);
        const TextLayout layout = layOutText(font, U"Bя A", {space, smallMap()});
        ASSERT_EQ(layout.Characters.size(), 4u);
        // Spaces of 0 and 1 still give a box of 2, while 5 gives a box of 5. The space itself
        // keeps its own width, even 0.
        const int box = std::max(space, 2);
        EXPECT_EQ(layout.Characters[0].What, SetCharacter::Kind::Missing);  // B's slot is Ж's
        EXPECT_EQ(layout.Characters[0].Advance, box);
        EXPECT_EQ(layout.Characters[1].What, SetCharacter::Kind::Missing);
        EXPECT_EQ(layout.Characters[2].What, SetCharacter::Kind::Space);
        EXPECT_EQ(layout.Characters[2].X, 2 * box);
        EXPECT_EQ(layout.Characters[3].Glyph, glyphOf('B'));  // A is in B's slot, 255 wide
        // Two boxes, the space and one glyph: 4 + 0 + 255 = 259 for a space of 0, 10 + 5 + 255 =
        // 270 for 5.
        EXPECT_EQ(layout.Width, 2 * box + space + 255);
    }
}

TEST(TextLayoutTest, APictureTooLargeToMakeIsCutToTheCharactersThatFit)
{
    // 64 Mi pixels at height 16 and scale 8 are 65536 font pixels across: 257 glyphs of width 255.
    const FontDocument font = wideFont(16);
    const std::u32string text(300, U'A');
    const TextLayout fitting = fittingPicture(layOutText(font, text, {}), 8);
    EXPECT_EQ(fitting.Characters.size(), 257u);
    EXPECT_EQ(fitting.Width, 257 * 255);
    // Despite the name, a true result means the size is allowed. 257 glyphs make 524280 x 128 =
    // 67107840 pixels, just under the bound of 67108864; one glyph more makes 67368960.
    EXPECT_TRUE(pictureSizeProblem(fitting.Width * 8, 16 * 8));
    EXPECT_FALSE(pictureSizeProblem((fitting.Width + 255) * 8, 16 * 8));
    // A picture that fits is left whole.
    EXPECT_EQ(fittingPicture(layOutText(font, U"AAA", {}), 8).Characters.size(), 3u);
}

struct SizeCase {
    const char* name;
    std::size_t characters;
    int scale;
    // Only the beginning of the expected message, which may go on after it.
    std::string reason;
};

TEST(TextLayoutTest, ARenderTooLargeToWriteIsRefusedBeforeItIsMade)
{
    // Each would take gigabytes if it were made: the refusal comes at once.
    const SizeCase cases[] = {
        {"too wide for PNG", 100'000, 32, "a picture of 816000000 x 512 pixels is larger than PNG allows (1000000 x 1000000 at most)"},
        {"too wide even at scale 1", 8'000, 1, "a picture of 2040000 x 16 pixels is larger than PNG allows"},
        {"too much memory", 200, 16, "a picture of 816000 x 256 pixels has more than the 67108864 pixels"},
        {"just too much memory", 700, 5, "a picture of 892500 x 80 pixels has more than the 67108864 pixels"},
    };
    // With 16 rows and widths of 255, a picture measures characters x 255 x scale by 16 x scale:
    // 700 characters at scale 5 give 892500 x 80, which is 71400000 pixels.
    const FontDocument font = wideFont(16);
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = textPicture(font, std::string(c.characters, 'A'), {4, c.scale, {}});
        ASSERT_FALSE(picture);
        // Cuts the message to the length of the expected beginning before comparing.
        EXPECT_EQ(picture.error().message.substr(0, c.reason.size()), c.reason);
    }
    // Just within the bound.
    const auto largest = textPicture(font, std::string(650, 'A'), {4, 5, {}});
    // 828750 x 80 is 66300000 pixels, so 650 characters pass at the scale where 700 are refused.
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->Width, 828'750);
}

} // namespace
