// Windows bitmap fonts, .fnt and .fon, made by the test's own writer: told by their content, each
// face chosen by its size or its number, its bytes read in the code page of its charset so that a
// map places its letters, and what cannot be read named.

#include "FileKind.h"
#include "FontImport.h"
#include "PngSheet.h"
#include "SourceFaces.h"
#include "Unicode.h"
#include "CraftedFonts.h"
#include "MappedLine.h"
#include "SampleFonts.h"
#include "WindowsFontFiles.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Ж, ж and Й of code page 1251, and an A, each drawn apart from the others.
const FntGlyph Zhe{0xC6, 7, {"#..#..#", ".#.#.#.", "..###..", ".#.#.#.", "#..#..#"}};
// The two empty strings keep the top rows blank, so the small letter sits lower than the capital
// and a shift in the placing would show.
const FntGlyph SmallZhe{0xE6, 5, {"", "", "#.#.#", ".###.", "#.#.#"}};
// The ink has no symmetry, so a mirrored or flipped import would not match.
const FntGlyph ShortI{0xC9, 6, {".#..#.", "..##..", "#....#", "#...##", "#..#.#", "#.#..#", "##...#"}};
const FntGlyph LatinA{0x41, 6, {"..##", ".#..#", "#....#", "######", "#....#", "#....#"}};

// Only the version differs between the callers' faces; height and charset stay at the writer's
// defaults. Three of the four codes lie above 126, so they reach a slot only through a map.
FntFace cyrillicFace(int version)
{
    FntFace face;
    face.Version = version;
    face.Glyphs = {Zhe, SmallZhe, ShortI, LatinA};
    return face;
}

// A glyph as the import should place it: the face's top row on the cell's top row, the width its own.
GlyphRecord placed(const FntGlyph& glyph)
{
    // Strings shorter than the width, and rows that are not given, leave their pixels off, since
    // the record starts blank.
    GlyphRecord record;
    record.Width = std::uint8_t(glyph.Width);
    for (std::size_t row = 0; row < glyph.Rows.size(); ++row)
        for (std::size_t col = 0; col < glyph.Rows[row].size(); ++col)
            if (glyph.Rows[row][col] == '#')
                record.Rows[row] |= columnMask(int(col));
    return record;
}

// Looks the map up backwards, from a character to its slot, and takes the first match. A result of
// 0 is no slot, as it lies below FirstCode, so ask only for characters the map holds.
int slotOf(const CharacterMap& map, char32_t character)
{
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        if (map.character(code) == character)
            return code;
    return 0;
}

// Takes a character code, not a table index. The checks do not stop the test, so one run reports
// both the rows and the width of a glyph that is wrong, and the glyphs after it as well.
void expectGlyph(const ImportResult& result, int code, const FntGlyph& glyph)
{
    const GlyphRecord& imported = result.Font.glyph(code - FirstCode);
    const GlyphRecord expected = placed(glyph);
    EXPECT_EQ(imported.Rows, expected.Rows) << "slot " << code;
    EXPECT_EQ(int(imported.Width), glyph.Width) << "slot " << code;
}

// The parameter is the version number written into the .fnt header.
class FntVersionTest : public ::testing::TestWithParam<int> {};

// Covers the whole path from a byte through its code page to a character and through the map to a
// slot: 0xC6 becomes Ж, which lands wherever the map keeps Ж. The slots are looked up instead of
// written out, so the test does not depend on the layout of the map.
TEST_P(FntVersionTest, ACyrillicFntPutsItsLettersIntoTheSlotsOfTheRussianMap)
{
    const Bytes fnt = windowsFnt(cyrillicFace(GetParam()));
    ASSERT_EQ(detectFileKind(fnt), FileKind::WindowsFnt);
    SourceOptions source;
    source.Map = shippedJcukenMap();

    const auto result = importFont(fnt, FontDocument{}, source, PlacementOptions{});

    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->Font.FontHeight(), 13);
    // The message is built only when the check fails, that is when there is a first note to
    // describe.
    EXPECT_TRUE(result->Notes.empty()) << describeNote(result->Notes.front());
    expectGlyph(*result, slotOf(source.Map, U'Ж'), Zhe);
    expectGlyph(*result, slotOf(source.Map, U'ж'), SmallZhe);
    expectGlyph(*result, slotOf(source.Map, U'Й'), ShortI);
    // The digits keep their own slots, blank in this face and as wide as its blanks.
    EXPECT_EQ(result->Font.glyph('5' - FirstCode).Width, 4);
}

// The bytes 0xC6, 0xE6 and 0xC9 stand for letters that have no slot without a map. They are passed
// over without a note, while 0x41 goes to the slot of its own code.
TEST_P(FntVersionTest, WithoutAMapTheAsciiCodesAreTheirOwnAndTheLettersOfTheCodePageMissNoSlot)
{
    const auto result = importFont(windowsFnt(cyrillicFace(GetParam())), FontDocument{}, SourceOptions{}, PlacementOptions{});

    ASSERT_TRUE(result) << result.error().message;
    EXPECT_TRUE(result->Notes.empty());
    expectGlyph(*result, 'A', LatinA);
}

INSTANTIATE_TEST_SUITE_P(Versions, FntVersionTest, ::testing::Values(0x200, 0x300),
                         [](const auto& info) { return info.param == 0x200 ? "Two" : "Three"; });

// One byte for each charset, picked above 127, where the code pages differ from ASCII.
struct CharsetCase {
    const char* name;
    int charset;
    unsigned byte;
    char32_t character;  // what the byte stands for in the charset's code page
};

void PrintTo(const CharsetCase& param, std::ostream* out)
{
    *out << param.name;
}

class CharsetTest : public ::testing::TestWithParam<CharsetCase> {};

// Slot 'A' is mapped to the expected character, so the glyph arrives there only if the byte was
// decoded to just that character. For charset 204 the byte 0xC6 has to become U+0416; read in
// another code page it would be a different character and slot 'A' would not get the glyph.
TEST_P(CharsetTest, AByteIsReadAsTheCharacterOfItsCharsetsCodePage)
{
    FntFace face;
    face.Charset = GetParam().charset;
    face.Glyphs = {FntGlyph{GetParam().byte, 3, {"###", "#.#", "###"}}};
    SourceOptions source;
    source.Map.assign('A', GetParam().character);

    const auto result = importFont(windowsFnt(face), FontDocument{}, source, PlacementOptions{});

    ASSERT_TRUE(result) << result.error().message;
    EXPECT_TRUE(result->Notes.empty()) << describeNote(result->Notes.front());
    expectGlyph(*result, 'A', face.Glyphs.front());
}

INSTANTIATE_TEST_SUITE_P(
    Charsets, CharsetTest,
    ::testing::Values(CharsetCase{"Western", 0, 0x80, U'\u20AC'}, CharsetCase{"CentralEuropean", 238, 0x8A, U'\u0160'},
                      CharsetCase{"Cyrillic", 204, 0xC6, U'\u0416'}, CharsetCase{"Greek", 161, 0xC1, U'\u0391'},
                      CharsetCase{"Turkish", 162, 0xD0, U'\u011E'}, CharsetCase{"Baltic", 186, 0xC0, U'\u0104'},
                      CharsetCase{"Oem", 255, 0x80, U'\u00C7'}, CharsetCase{"Macintosh", 77, 0x80, U'\u00C4'}),
    [](const auto& info) { return std::string(info.param.name); });

// The refusal comes before any glyph is placed, since without a code page the bytes cannot be told
// as characters.
TEST(CharsetTest, ACharsetWithoutAKnownCodePageIsRefusedByNameUnlessACodePageIsGiven)
{
    FntFace face = cyrillicFace(0x300);
    for (const auto& [charset, named] : {std::pair{99, "charset 99"}, std::pair{2, "charset 2 (symbol)"}}) {
        face.Charset = charset;
        const auto refused = importFont(windowsFnt(face), FontDocument{}, SourceOptions{}, PlacementOptions{});
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().message, std::string("has the ") + named
                                               + ", which names no code page this program knows: give the font's code page");
    }
    // The face still carries charset 2 from the last pass of the loop, so this import succeeds
    // only because the given code page takes the place of the charset.
    SourceOptions source;
    source.CodePage = 1251;
    source.Map.assign('A', U'Ж');
    const auto imported = importFont(windowsFnt(face), FontDocument{}, source, PlacementOptions{});
    ASSERT_TRUE(imported) << imported.error().message;
    expectGlyph(*imported, 'A', Zhe);
}

// Three faces of 10, 12 and 16 pixels, each with an A as high as itself.
std::vector<FntFace> threeSizes()
{
    // The order matters: face numbers count from 0 in the order of this list, so 0, 1 and 2 are
    // the faces of 10, 12 and 16 pixels.
    std::vector<FntFace> faces;
    for (const int height : {10, 12, 16}) {
        FntFace face;
        face.Charset = 0;
        face.PixelHeight = height;
        face.Ascent = height - 2;
        face.Name = "Size " + std::to_string(height);
        // One column of ink on each row down to the last, so the lowest lit row tells which face
        // was taken.
        face.Glyphs = {FntGlyph{'A', 2, std::vector<std::string>(std::size_t(height), "#")}};
        faces.push_back(face);
    }
    return faces;
}

// Without a face the pixel size decides; with one, the size is left out of the choice.
struct FaceChoiceCase {
    const char* name;
    int pixelSize;
    std::optional<int> face;
    int height;  // of the face taken
};

void PrintTo(const FaceChoiceCase& param, std::ostream* out)
{
    *out << param.name;
}

class FonFaceTest : public ::testing::TestWithParam<FaceChoiceCase> {};

TEST_P(FonFaceTest, TakesTheFaceAskedForOrTheOneNearestTheSize)
{
    const Bytes fon = windowsFon(threeSizes());
    ASSERT_EQ(detectFileKind(fon), FileKind::WindowsFonts);
    SourceOptions source;
    source.PixelSize = GetParam().pixelSize;
    source.Face = GetParam().face;

    const auto result = importFont(fon, FontDocument{}, source, PlacementOptions{});

    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->Font.FontHeight(), GetParam().height);
    // Height and ink have to agree: for the 16-pixel face row 15 must be lit in column 0, which
    // the A of a smaller face would not reach.
    EXPECT_EQ(result->Font.glyph('A' - FirstCode).Rows[std::size_t(GetParam().height - 1)], columnMask(0));
}

// The nearest face is the one with the smallest difference in height: 15 is 1 from 16 and 3 from
// 12, so 16 wins. 14 is 2 from both, and the earlier face in the file is taken. A size of 1 still
// gets the face of 10, so no distance is too great.
INSTANTIATE_TEST_SUITE_P(Choices, FonFaceTest,
                         ::testing::Values(FaceChoiceCase{"DefaultSizeSixteen", 16, std::nullopt, 16},
                                           FaceChoiceCase{"NearestAbove", 15, std::nullopt, 16},
                                           FaceChoiceCase{"NearestBelow", 13, std::nullopt, 12},
                                           FaceChoiceCase{"TheFirstOfTwoAsNear", 14, std::nullopt, 12},
                                           FaceChoiceCase{"FarBelowAll", 1, std::nullopt, 10},
                                           FaceChoiceCase{"FaceGivenOverTheSize", 16, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A face number is never moved to the nearest one. A .fnt holds a single face, numbered 0, and
// gets its own wording.
TEST(FonFaceTest, AFaceItDoesNotHaveIsRefusedWithTheFacesItHas)
{
    SourceOptions source;
    source.Face = 3;
    const auto three = importFont(windowsFon(threeSizes()), FontDocument{}, source, PlacementOptions{});
    ASSERT_FALSE(three);
    EXPECT_EQ(three.error().message, "has no face 3: its faces are 0 to 2");
    source.Face = 1;
    const auto one = importFont(windowsFnt(cyrillicFace(0x200)), FontDocument{}, source, PlacementOptions{});
    ASSERT_FALSE(one);
    EXPECT_EQ(one.error().message, "has no face 1: its one face is 0");
}

// Only the last face is changed, so its line shows that points, charset and code range are read
// per face and not carried over from the first.
TEST(FonFaceTest, EveryFaceIsListedWithItsSizeAndCharset)
{
    std::vector<FntFace> faces = threeSizes();
    faces[2].Charset = 204;
    faces[2].Points = 12;
    faces[2].FirstCode = 33;
    faces[2].LastCode = 126;

    const auto listed = listSourceFaces(windowsFon(faces));

    ASSERT_TRUE(listed) << listed.error().message;
    EXPECT_EQ(formatSourceFaces("F.fon", fileKindName(FileKind::WindowsFonts), *listed),
              "F.fon: a Windows font file (.fon), 3 faces\n"
              "face 0: Size 10 Regular, 10 pixels high (ascent 8), 10 points, charset 0 (Western): code page 1252, codes 32-255\n"
              "face 1: Size 12 Regular, 12 pixels high (ascent 10), 10 points, charset 0 (Western): code page 1252, codes 32-255\n"
              "face 2: Size 16 Regular, 16 pixels high (ascent 14), 12 points, charset 204 (Cyrillic): code page 1251, codes "
              "33-126\n");
}

// Each pass starts from fresh options and sets just one of them, so each is shown to be refused by
// itself.
TEST(SourceChoiceTest, AFaceACodePageOrABaselineIsRefusedForASourceWithoutThem)
{
    const Bytes sheet = exportPngSheet(gameLikeFont(8, 0), 1).value();
    const std::string placedAsItIs = "is a PNG image, placed as it is: a face, a code page or a baseline is chosen only for a "
                                     "font (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt)";
    for (int option = 0; option < 3; ++option) {
        SourceOptions source;
        // Face 0 is refused too, although it is the first face of a font: what counts is that the
        // option is given, not its value.
        if (option == 0)
            source.Face = 0;
        if (option == 1)
            source.CodePage = 1251;
        if (option == 2)
            source.Baseline = 8;
        const auto result = importFont(sheet, FontDocument{}, source, PlacementOptions{});
        ASSERT_FALSE(result) << option;
        EXPECT_EQ(result.error().message, placedAsItIs);
    }
    // A BDF file is a font, so it passes the check above and is refused for another reason: a code
    // page applies only to the Windows formats.
    SourceOptions codePage;
    codePage.CodePage = 1251;
    const CraftedGlyph dot{0, 1, 1, 0, 0, 2, {"#"}, {}, false};
    const auto bdf = importFont(textBytes(craftedBdf(everyCode(dot), 12, 4)), FontDocument{}, codePage, PlacementOptions{});
    ASSERT_FALSE(bdf);
    EXPECT_EQ(bdf.error().message, "is not a Windows bitmap font, whose code page could be chosen");
}

} // namespace
