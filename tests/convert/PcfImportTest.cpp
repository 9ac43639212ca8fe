// Bitmap fonts that Debian ships, imported through FreeType and held against pcf2bdf's reading.

#include "FontImport.h"
#include "ExpectedCell.h"
#include "BdfReading.h"
#include "DebianFonts.h"
#include "Bytes.h"
#include "SampleFonts.h"
#include "Succeeded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <ostream>

namespace {

// A font file and its expected height. Both test suites below take their cases in this form.
struct PcfCase {
    const char* name;
    std::string path;
    int height;  // ascent + descent, as the font's own properties say
};

void PrintTo(const PcfCase& param, std::ostream* out)
{
    *out << param.name;
}

class PcfImportTest : public ::testing::TestWithParam<PcfCase> {};

// The same file is read twice, by importFont and by pcf2bdf, and compared slot by slot. No map is
// given, so each slot is looked up in the other reading under its own code.
TEST_P(PcfImportTest, EveryGlyphHasThePixelsAndAdvanceOfPcf2bdfsReading)
{
    // Has to come before the readings below, which open the file.
    SKIP_WITHOUT_FONT(GetParam().path);
    const BdfReading reading = readWithPcf2bdf(GetParam().path);
    const ImportResult result = succeeded(importFont(fileBytes(GetParam().path), FontDocument{}, {}, {}));

    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(result.Notes.empty()) << describeNote(result.Notes.front());
    EXPECT_EQ(result.Font.FontHeight(), reading.Ascent + reading.Descent);
    EXPECT_EQ(result.Font.FontHeight(), GetParam().height);
    EXPECT_EQ(result.Font.FontHeight(), GetParam().height);
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
        const BdfCharacter& character = reading.Characters.at(code);
        // cellPixels() gets the ascent because BDF places glyphs relative to the baseline, while a
        // cell counts its rows from the top.
        const ExpectedCell cell = expectedCell(character.cellPixels(reading.Ascent), character.Advance, result.Font.FontHeight());
        // If the reference glyph itself did not fit the cell, its record would be no fair
        // expectation, so the test stops here.
        ASSERT_FALSE(cell.Outside) << "code " << code;
        // Glyphs are indexed from 0 and codes from FirstCode: 'A' is 65 - 33 = 32.
        EXPECT_TRUE(sameGlyph(result.Font.glyph(code - FirstCode), cell.Record)) << "code " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(DebianFonts, PcfImportTest,
                         ::testing::Values(PcfCase{"Fixed9x15", debianfonts::Fixed9x15, 15},
                                           PcfCase{"Fixed8x13", debianfonts::Fixed8x13, 13},
                                           PcfCase{"Fixed6x13", debianfonts::Fixed6x13, 13},
                                           PcfCase{"Terminus16", debianfonts::Terminus16, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cyrillic capitals into the slots of A to E and lower-case ones into a to c, as a modder would map them.
constexpr const char* CyrillicMap = "# Cyrillic letters for the game\n"
                                    "65 Ж\n66 U+0411\n67 Я\n68 Щ\n69 u+042D\n"
                                    "\n97 ж\n98 U+0431\n99 я\n";

// The map above once more as numbers, written out by hand so that the expected letters do not pass
// through parseCharacterMap(). A change to one has to be made in the other: 65 Ж is {65, 0x416}.
const std::vector<std::pair<int, long>> CyrillicSlots{{65, 0x416}, {66, 0x411}, {67, 0x42F}, {68, 0x429}, {69, 0x42D},
                                                      {97, 0x436}, {98, 0x431}, {99, 0x44F}};

class CyrillicMapTest : public ::testing::TestWithParam<PcfCase> {};

// Uses the map text as a user would write it, so this covers the way from parsing to the placed
// glyph. Each slot is compared with the reading of the character mapped to it, not of its own
// code.
TEST_P(CyrillicMapTest, MappedSlotsHoldTheCyrillicLettersAndTheOthersTheirOwnCharacters)
{
    SKIP_WITHOUT_FONT(GetParam().path);
    const BdfReading reading = readWithPcf2bdf(GetParam().path);
    SourceOptions source;
    PlacementOptions options;
    source.Map = parseCharacterMap(CyrillicMap).value();
    const ImportResult result = succeeded(importFont(fileBytes(GetParam().path), FontDocument{}, source, options));

    EXPECT_TRUE(result.Notes.empty());
    for (const auto& [code, character] : CyrillicSlots) {
        const BdfCharacter& expected = reading.Characters.at(character);
        const ExpectedCell cell = expectedCell(expected.cellPixels(reading.Ascent), expected.Advance, result.Font.FontHeight());
        EXPECT_TRUE(sameGlyph(result.Font.glyph(code - FirstCode), cell.Record)) << "code " << code;
    }
    // 'Z' is in no line of the map, so its slot must hold the Latin letter of the same font.
    const BdfCharacter& plain = reading.Characters.at('Z');
    EXPECT_TRUE(sameGlyph(result.Font.glyph('Z' - FirstCode),
                          expectedCell(plain.cellPixels(reading.Ascent), plain.Advance, result.Font.FontHeight()).Record));
}

INSTANTIATE_TEST_SUITE_P(DebianFonts, CyrillicMapTest,
                         ::testing::Values(PcfCase{"Fixed9x15", debianfonts::Fixed9x15, 15},
                                           PcfCase{"Terminus16", debianfonts::Terminus16, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing character does not fail the import: the result still comes back, with a note for the
// slot concerned.
TEST(MissingCharacterTest, ACharacterTheSourceLacksLeavesItsSlotEmptyAndIsNamed)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    SourceOptions source;
    PlacementOptions options;
    source.Map.assign(90, U'\u4E00');  // no CJK in Terminus
    const ImportResult result = succeeded(importFont(fileBytes(debianfonts::Terminus16), FontDocument{}, source, options));

    // Exactly one note, so the other slots were filled; the check also guards the Notes[0] below.
    ASSERT_EQ(result.Notes.size(), 1u);
    EXPECT_EQ(result.Notes[0].Code, 90);
    EXPECT_EQ(result.Notes[0].Kind, GlyphNoteKind::Missing);
    // The text gives the slot with its own character first, then the character the map asked for,
    // which is the one missing.
    EXPECT_EQ(describeNote(result.Notes[0]), "glyph 90 'Z' (U+4E00 一): the source has no U+4E00 一");
    EXPECT_TRUE(sameGlyph(result.Font.glyph(90 - FirstCode), GlyphRecord{}));
    // A missing character is told apart from a refused glyph and is not counted as one.
    EXPECT_FALSE(refusedCount(result) > 0);
}

// A source read for later (the import dialog keeps one between previews) reads its glyphs from a
// copy of its own: the bytes it was read from may be gone by then. A one-shot import reads the
// caller's bytes, which outlive it.
TEST(ImportSourceTest, ASourceKeptForLaterOutlivesTheBytesItWasReadFrom)
{
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    const SourceOptions options;
    // Declared outside the block and filled inside it, so that it lives on after the bytes are
    // gone.
    std::optional<ImportSource> kept;
    {
        Bytes bytes = fileBytes(debianfonts::Fixed9x15);
        auto read = readImportSource(bytes, options);
        ASSERT_TRUE(read) << read.error().message;
        // The source is moved here, so this also tests that a moved source can still read its
        // glyphs.
        kept.emplace(std::move(*read));
        // Overwriting the bytes before they are freed makes a leftover reference to them show up:
        // freed memory might still hold the old font and let the test pass.
        std::fill(bytes.begin(), bytes.end(), std::uint8_t(0xA5));
    }
    // importFont() on the next line does the reading and the placing in one call, so both ways
    // must end in the same font.
    const auto placed = placeGlyphs(*kept, FontDocument{}, PlacementOptions{});
    const auto direct = importFont(fileBytes(debianfonts::Fixed9x15), FontDocument{}, options, PlacementOptions{});
    ASSERT_TRUE(placed) << placed.error().message;
    ASSERT_TRUE(direct) << direct.error().message;
    EXPECT_EQ(placed->Font, direct->Font);
}

// Into an existing font: only the chosen glyphs change; the height, the other glyphs and the trailer stay.
TEST(ImportIntoTest, OnlyTheListedGlyphsAreReplacedAndTheTrailerIsKept)
{
    // The existing font has 15 rows like the source, so height plays no part here. The trailer of
    // 300 bytes is there to be kept.
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    const FontDocument existing = gameLikeFont(15, 300);
    SourceOptions source;
    PlacementOptions options;
    options.IntoStart = true;
    // Two neighbours and one code far from them, so that replacing a whole range instead of the
    // listed codes would be noticed.
    options.Codes = std::set<int>{65, 66, 120};
    const ImportResult into = succeeded(importFont(fileBytes(debianfonts::Fixed9x15), existing, source, options));
    // A plain import of the same file supplies the expected pixels and widths of the three listed
    // glyphs.
    const ImportResult whole = succeeded(importFont(fileBytes(debianfonts::Fixed9x15), FontDocument{}, {}, {}));

    EXPECT_EQ(into.Font.TrailerBuffer(), existing.TrailerBuffer());
    EXPECT_EQ(into.Font.FontHeight(), 15);
    for (int i = 0; i < GlyphCount; ++i) {
        const bool listed = options.Codes->count(FirstCode + i) != 0;
        // Walks all slots, so a glyph changed without being listed fails as surely as a listed one
        // left alone.
        EXPECT_EQ(into.Font.glyph(i), listed ? whole.Font.glyph(i) : existing.glyph(i)) << "code " << FirstCode + i;
    }
}

TEST(ImportIntoTest, AFontOfFewerRowsRefusesTheGlyphsThatReachBelowIt)
{
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    const FontDocument existing = gameLikeFont(12, 0);
    SourceOptions source;
    PlacementOptions options;
    // No codes are listed, so the import tries all glyphs and refuses only those that do not fit.
    options.IntoStart = true;
    const ImportResult result = succeeded(importFont(fileBytes(debianfonts::Fixed9x15), existing, source, options));

    EXPECT_EQ(result.Font.FontHeight(), 12);
    ASSERT_TRUE(refusedCount(result) > 0);
    // 'g' hangs below the baseline of 9x15, whose ascent is 12: its rows 12 to 14 do not fit.
    const auto g = std::find_if(result.Notes.begin(), result.Notes.end(), [](const GlyphNote& n) { return n.Code == 'g'; });
    // The iterator is dereferenced next, which at end() would be undefined.
    ASSERT_NE(g, result.Notes.end());
    // Row 11 is the last of 12 rows counted from 0.
    EXPECT_EQ(describeNote(*g), "glyph 103 'g': pixels below row 11");
    // A refused glyph leaves its slot as it was in the existing font, not empty or cut off.
    EXPECT_EQ(result.Font.glyph('g' - FirstCode), existing.glyph('g' - FirstCode));
}

} // namespace
