// dravik-font on the fonts it imports from: Windows bitmap fonts made by the test's own writer,
// whose faces info lists and import takes by number or size, placing their letters by the map;
// and scalable fonts fitted to the cell.

#include "CompanionFixture.h"
#include "DebianFonts.h"
#include "WindowsFontFiles.h"

#include <nlohmann/json.hpp>

namespace {


// The font has two faces, 12 and 16 pixels high. Size 11 is 1 away from the first and 5 from the
// second, so the first is taken and the output says height 12.
TEST_F(CompanionTest, ImportOfACyrillicFonPutsItsLettersIntoTheirSlotsFromTheFaceNearestTheSize)
{
    write("CYR.fon", cyrillicFon());

    const ProgramRun nearest = run({"import", "CYR.fon", "--map", "jcuken", "--size", "11", "-o", "SMALL.DAT"});
    ASSERT_EQ(nearest.ExitCode, 0) << nearest.Stderr;
    EXPECT_EQ(nearest.Stdout, "wrote SMALL.DAT: 94 glyphs from CYR.fon, height 12\n");
    // Faces are numbered from 0, as info lists them, so 1 is the taller one.
    const ProgramRun chosen = run({"import", "CYR.fon", "--map", "jcuken", "--face", "1", "-o", "LARGE.DAT"});
    ASSERT_EQ(chosen.ExitCode, 0) << chosen.Stderr;

    // Ж is on the key of ':' on the Russian layout.
    EXPECT_EQ(readGameFont("SMALL.DAT").glyph(':' - FirstCode).Rows[0], 0xFC00u);
    // Rows hold their leftmost pixel in the highest bit: 0xFC00 is six pixels set from the left,
    // matching the width of 6, and 0xFF00 below is eight. The top row alone therefore tells which
    // face a glyph came from.
    EXPECT_EQ(readGameFont("SMALL.DAT").glyph(':' - FirstCode).Width, 6);
    EXPECT_EQ(readGameFont("LARGE.DAT").FontHeight(), 16);
    EXPECT_EQ(readGameFont("LARGE.DAT").glyph(':' - FirstCode).Rows[0], 0xFF00u);
}

TEST_F(CompanionTest, InfoListsTheFacesOfAFonAndItsJsonToo)
{
    write("CYR.fon", cyrillicFon());

    const ProgramRun text = run({"info", "CYR.fon"});
    ASSERT_EQ(text.ExitCode, 0) << text.Stderr;
    // The whole output is compared. Adjacent literals are joined, so the text is three lines: one
    // for the file and one for each face, broken in the source before "page".
    EXPECT_EQ(text.Stdout, "CYR.fon: a Windows font file (.fon), 2 faces\n"
                           "face 0: Cyrillic Regular, 12 pixels high (ascent 9), 10 points, charset 204 (Cyrillic): code "
                           "page 1251, codes 32-255\n"
                           "face 1: Cyrillic Regular, 16 pixels high (ascent 13), 10 points, charset 204 (Cyrillic): code "
                           "page 1251, codes 32-255\n");

    const ProgramRun json = run({"info", "--json", "CYR.fon"});
    ASSERT_EQ(json.ExitCode, 0) << json.Stderr;
    const auto parsed = nlohmann::json::parse(json.Stdout);
    // The top level is an array, with one entry here for the one file named.
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0]["kind"], "a Windows font file (.fon)");
    ASSERT_EQ(parsed[0]["faces"].size(), 2u);
    EXPECT_EQ(parsed[0]["faces"][1]["windows"]["pixel_height"], 16);
    EXPECT_EQ(parsed[0]["faces"][1]["windows"]["code_page"], 1251);
}

// The same file is imported twice: first its charset has to decide the code page and the import is
// refused, then --code-page decides it and the import succeeds.
TEST_F(CompanionTest, ImportOfAFontOfAnUnknownCharsetNamesItAndTakesACodePageGiven)
{
    FntFace odd;
    odd.Charset = 99;
    odd.PixelHeight = 12;
    odd.Ascent = 9;
    // The byte 0xC6 is Ж in code page 1251, and the map puts Ж in the slot of ':'. Its single row
    // of six pixels becomes the 0xFC00 expected at the end.
    odd.Glyphs = {FntGlyph{0xC6, 6, {"######"}}};
    write("ODD.fnt", windowsFnt(odd));

    const ProgramRun refused = run({"import", "ODD.fnt", "-o", "OUT.DAT"});
    EXPECT_EQ(refused.ExitCode, 1);
    expectOneLineAbout(refused, "ODD.fnt", "has the charset 99, which names no code page this program knows");
    // This has to be checked before the second import, which writes the same name. That import
    // gives no --force, so a file left by the refused one would stop it.
    EXPECT_FALSE(exists("OUT.DAT"));

    const ProgramRun given = run({"import", "ODD.fnt", "--code-page", "1251", "--map", "jcuken", "-o", "OUT.DAT"});
    ASSERT_EQ(given.ExitCode, 0) << given.Stderr;
    EXPECT_EQ(readGameFont("OUT.DAT").glyph(':' - FirstCode).Rows[0], 0xFC00u);
}

// A scalable font gets its size chosen and reported together with the baseline; a bitmap font has
// fixed sizes, so --fit is refused for it and nothing is written.
TEST_F(CompanionTest, ImportWithFitSaysTheSizeAndBaselineItChoseAndRefusesAFontOfNoOutlines)
{
    const std::string liberationMono = "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";
    SKIP_WITHOUT_FONT(liberationMono);
    write("CYR.fon", cyrillicFon());

    const ProgramRun fitted = run({"import", liberationMono, "--fit", "--map", "jcuken", "-o", "OUT.DAT"});
    ASSERT_EQ(fitted.ExitCode, 0) << fitted.Stderr;
    EXPECT_EQ(fitted.Stderr, "");
    // Size 15 and baseline 13 result from this font's own outlines, so another font file at that
    // path could change them.
    EXPECT_EQ(fitted.Stdout, "wrote OUT.DAT: 94 glyphs from " + liberationMono + ", height 16 (size 15, baseline 13)\n");

    const ProgramRun bitmap = run({"import", "CYR.fon", "--fit", "-o", "BITMAP.DAT"});
    EXPECT_EQ(bitmap.ExitCode, 1);
    expectOneLineAbout(bitmap, "CYR.fon", "is not a scalable font, whose size could be chosen to fit");
    EXPECT_FALSE(exists("BITMAP.DAT"));
}

TEST_F(CompanionTest, ABaselineOutsideTheCellIsAUsageError)
{
    write("CYR.fon", cyrillicFon());
    // One value too low and one too high: 17 is one more than the 16 rows of the font's taller
    // face. Exit code 2 marks a wrong command line, where a file that cannot be used gives 1.
    for (const char* baseline : {"0", "17"}) {
        const ProgramRun result = run({"import", "CYR.fon", "--baseline", baseline, "-o", "OUT.DAT"});
        EXPECT_EQ(result.ExitCode, 2) << baseline;
        EXPECT_NE(result.Stderr.find("--baseline"), std::string::npos) << result.Stderr;
    }
    // Checked once after both runs, since a file written by either would still be there.
    EXPECT_FALSE(exists("OUT.DAT"));
}

} // namespace
