// The two texts a user writes by hand or edits: the character map and the text form.

#include "CharacterMap.h"
#include "TextForm.h"
#include "SampleFonts.h"
#include "Succeeded.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One map text that must be refused. The line number and the reason are kept apart here and joined
// to the full message in the test, so a case fails if either is wrong.
struct MapErrorCase {
    const char* name;
    const char* text;
    int line;
    const char* reason;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. It makes a failing case show its name instead of the raw bytes of the struct.
void PrintTo(const MapErrorCase& param, std::ostream* out)
{
    *out << param.name;
}

class CharacterMapErrorTest : public ::testing::TestWithParam<MapErrorCase> {};

TEST_P(CharacterMapErrorTest, ABadLineIsNamedWithItsNumberAndReason)
{
    const auto parsed = parseCharacterMap(GetParam().text);
    // ASSERT rather than EXPECT, because error() below has a meaning only for a refused text.
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().message, "line " + std::to_string(GetParam().line) + ": " + GetParam().reason);
}

// The name of a case becomes part of the test's name, so it must be unique in the list and hold
// only letters, digits and underscores. A code given twice is reported on its later line, 4, while
// the message also names the first. The literals with a byte order mark are split before "66"
// because a hexadecimal escape takes in all the hexadecimal digits that follow it.
INSTANTIATE_TEST_SUITE_P(
    Lines, CharacterMapErrorTest,
    ::testing::Values(MapErrorCase{"NoCharacter", "65 Ж\n66\n", 2, "expected \"CODE CHAR\" or \"CODE U+XXXX\""},
                      MapErrorCase{"CodeBelowRange", "32 Ж\n", 1, "\"32\" is not a code from 33 to 126"},
                      MapErrorCase{"CodeAboveRange", "# top\n127 A\n", 2, "\"127\" is not a code from 33 to 126"},
                      MapErrorCase{"CodeNotANumber", "A Ж\n", 1, "\"A\" is not a code from 33 to 126"},
                      MapErrorCase{"TwoCharacters", "65 ЖЖ\n", 1, "\"ЖЖ\" is more than one character"},
                      MapErrorCase{"BadUPlus", "65 U+12G\n", 1, "\"U+12G\" is not a character's U+ number"},
                      MapErrorCase{"Surrogate", "65 U+D800\n", 1, "\"U+D800\" is not a character's U+ number"},
                      MapErrorCase{"NotUtf8", "65 \xC3\n", 1, "the character is not valid UTF-8"},
                      MapErrorCase{"EmptyCodePoint", "65 U+\n", 1, "\"U+\" is an empty code point"},
                      MapErrorCase{"EmptyCodePointLowerCase", "# x\n66 u+ \n", 2, "\"u+\" is an empty code point"},
                      MapErrorCase{"SlotGivenTwice", "65 Ж\n# again\n66 Я\n65 Я\n", 4,
                                   "code 65 is given twice, on lines 1 and 4"},
                      MapErrorCase{"PangramNotUtf8", "65 Ж\n# Pangram: \xC3\n", 2, "the pangram is not valid UTF-8"},
                      MapErrorCase{"ByteOrderMarkOnlyAtTheStart", "65 Ж\n\xEF\xBB\xBF" "66 Я\n", 2,
                                   "\"\xEF\xBB\xBF" "66\" is not a code from 33 to 126"}),
    [](const auto& info) { return std::string(info.param.name); });

// One text mixes what a hand-edited file may hold: CRLF line ends, a comment, an empty line,
// blanks around an entry, a tab as separator, and characters given both directly and by number.
TEST(CharacterMapTest, NamedSlotsTakeTheirCharactersAndTheOthersKeepTheirOwn)
{
    // A byte order mark, as some editors write at the start of a UTF-8 file, is not part of the first line.
    const CharacterMap map = succeeded(parseCharacterMap("\xEF\xBB\xBF" "65 Я\r\n# comment\r\n\r\n  66\tU+0411  \n67 U+1F600\n"));
    EXPECT_EQ(map.character(65), U'Я');
    EXPECT_EQ(map.character(66), U'\u0411');
    EXPECT_EQ(map.character(67), U'\U0001F600');
    // No line names slot 68, so it keeps the character of its own code, 'D'.
    EXPECT_EQ(map.character(68), U'D');
    EXPECT_TRUE(parseCharacterMap("")->isIdentity());
}

// Only "# Pangram:" with the blank after the sign counts. The second line lacks it and stays a
// plain comment, so it does not replace the first one's text. Blanks around the pangram are
// trimmed, those inside it are kept.
TEST(CharacterMapTest, APangramLineNamesTheMapsPangramAndPlacesNothing)
{
    const auto parsed = parseCharacterMap("# Pangram:  Съешь же ещё  \n#Pangram: not this\n65 Я\n");
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(parsed->pangram(), "Съешь же ещё");
    // What a map places makes it the map it is; its pangram does not.
    CharacterMap same;
    same.assign(65, U'Я');
    EXPECT_EQ(*parsed, same);
    EXPECT_EQ(parseCharacterMap("65 Я\n")->pangram(), "");
}

// Both groups of placed characters are sorted by code point, and slots with the same character by
// their code. The input is out of order in each of these respects, so a missing sort shows.
TEST(CharacterMapTest, TheMapsOrderStartsWithTheLettersAToYaThenItsOtherCharactersThenTheSlotsItLeaves)
{
    CharacterMap map;
    // А is placed in both 'b' and 'f' to test the tie. Ё is U+0401, outside the run from U+0410 to
    // U+044F, so it comes among the other characters, between '.' (U+002E) and № (U+2116).
    for (const auto& [code, character] : {std::pair{'a', U'б'}, std::pair{'b', U'А'}, std::pair{'c', U'я'},
                                          std::pair{'d', U'Ё'}, std::pair{'e', U'.'}, std::pair{'f', U'А'},
                                          std::pair{'g', U'№'}, std::pair{'h', U'Я'}})
        map.assign(code, character);

    const std::vector<int> order = codesInMapOrder(map);

    // The order lists unmapped slots too, so its size is that of the whole font. The check has to
    // stop the test on failure, since the iterators at begin() + 8 below rely on it.
    ASSERT_EQ(order.size(), std::size_t(GlyphCount));
    const std::vector<int> placed{'b', 'f', 'h', 'a', 'c', 'e', 'd', 'g'};
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 8), placed);
    std::vector<int> rest;
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        if (code < 'a' || code > 'h')
            rest.push_back(code);
    EXPECT_EQ(std::vector<int>(order.begin() + 8, order.end()), rest);
    // With nothing placed, the order is that of the codes.
    const std::vector<int> withoutMap = codesInMapOrder(CharacterMap{});
    EXPECT_EQ(withoutMap.front(), FirstCode);
    EXPECT_TRUE(std::is_sorted(withoutMap.begin(), withoutMap.end()));
}

TEST(TextFormTest, ReadsAsDocumentedWithTheCharacterForTheReader)
{
    FontDocument font = gameLikeFont(2, 3);
    const std::string text = writeTextForm(font);

    // The expected rows are built from the font's pixels, 16 marks to a row whatever the glyph's
    // width, which is 0 for glyph 33.
    std::string rows;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 16; ++col)
            rows += font.pixel(0, row, col) ? '#' : '.';
        rows += '\n';
    }
    // 53 is the length of the four header lines (24 + 9 + 1 + 19), and 34 that of two rows of 16
    // marks and a line end. A change to the header's wording has to change the 53 too.
    EXPECT_EQ(text.substr(0, 53 + 34), "dravik-font text form 1\nheight 2\n\nglyph 33 ! width 0\n" + rows);
    // Glyph 35 is '#', also the mark for an inked pixel; it is written like any other character.
    // The leading line end ties the match to the start of a line.
    EXPECT_NE(text.find("\nglyph 35 # width "), std::string::npos);
    EXPECT_NE(text.find("\ntrailer 3\n0b3055\n"), std::string::npos);
    CharacterMap map;
    map.assign(65, U'Ж');
    // The map changes only the character shown to the reader; the code in the line remains 65.
    EXPECT_NE(writeTextForm(font, map).find("\nglyph 65 Ж width "), std::string::npos);
}

// A way to spoil a good text form, and the reason the parser must then give, without its line
// number.
struct TextErrorCase {
    const char* name;
    std::function<std::string(std::string)> damage;
    const char* reason;
};

void PrintTo(const TextErrorCase& param, std::ostream* out)
{
    *out << param.name;
}

// Replaces the first occurrence only. If the wanted text is absent, find() gives npos and
// replace() throws std::out_of_range, so a case cannot go on with an undamaged text by mistake.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

class TextFormErrorTest : public ::testing::TestWithParam<TextErrorCase> {};

TEST_P(TextFormErrorTest, ADamagedTextIsRefusedWithTheReason)
{
    // The cases below depend on these numbers: they look for "height 3" and "trailer 40" in the
    // text written here.
    const std::string text = GetParam().damage(writeTextForm(gameLikeFont(3, 40)));
    const auto parsed = parseTextForm(text);
    ASSERT_FALSE(parsed);
    // After "line N: ".
    EXPECT_EQ(parsed.error().message.substr(parsed.error().message.find(": ") + 2), GetParam().reason);
}

// Each case makes one edit to a valid text. GlyphTwice turns 34 into 33, which also leaves 34
// missing, and the repeated glyph is what must be reported. TrailerShort and TrailerLong leave the
// 40 bytes alone and change only the number announced.
INSTANTIATE_TEST_SUITE_P(
    Damage, TextFormErrorTest,
    ::testing::Values(
        TextErrorCase{"NoSignature", [](std::string t) { return t.substr(5); }, "expected \"dravik-font text form 1\""},
        TextErrorCase{"HeightTooLarge", [](std::string t) { return replaced(t, "height 3", "height 17"); },
                      "expected \"height H\" with H from 0 to 16"},
        TextErrorCase{"BadMark", [](std::string t) { return replaced(t, "width 0\n.", "width 0\nx"); },
                      "'x' in a row: only '#' and '.' may be used"},
        TextErrorCase{"WidthTooLarge", [](std::string t) { return replaced(t, "width 255", "width 256"); },
                      "width 256 is not from 0 to 255"},
        TextErrorCase{"GlyphTwice", [](std::string t) { return replaced(t, "glyph 34 \"", "glyph 33 !"); },
                      "glyph 33 appears twice"},
        TextErrorCase{"CodeOutOfRange", [](std::string t) { return replaced(t, "glyph 34 \"", "glyph 127 x"); },
                      "glyph code 127 is not from 33 to 126"},
        TextErrorCase{"GlyphMissing",
                      [](std::string t) {
                          // Glyph 126 is the last, so everything from the line end before it to
                          // the line end before the trailer belongs to it. The second of these
                          // line ends stays and closes the line that now comes before the trailer.
                          const auto from = t.find("\nglyph 126 ");
                          return t.erase(from, t.find("\ntrailer") - from);
                      },
                      "glyph 126 is missing"},
        TextErrorCase{"TrailerShort", [](std::string t) { return replaced(t, "trailer 40", "trailer 41"); },
                      "the trailer ends after 40 of 41 bytes"},
        TextErrorCase{"TrailerLong", [](std::string t) { return replaced(t, "trailer 40", "trailer 39"); },
                      "the trailer has more than the 39 bytes announced"},
        TextErrorCase{"TrailerNotHex", [](std::string t) { return replaced(t, "trailer 40\n0b", "trailer 40\n-1"); },
                      "\"-1\" is not a hexadecimal byte"},
        TextErrorCase{"NoTrailer", [](std::string t) { return t.substr(0, t.find("trailer")); },
                      "expected \"trailer N\" at the end"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
