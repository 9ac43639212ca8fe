// Each command of dravik-font doing its work, checked on the files it writes and what it prints.

#include "FontInfo.h"
#include "CompanionFixture.h"
#include "ExpectedCell.h"
#include "BdfReading.h"
#include "DebianFonts.h"

#include <QImage>

#include <nlohmann/json.hpp>

#include <ostream>

namespace {

// The new user's first step: 9x15 from xfonts-base into a font of the game, checked against
// pcf2bdf's reading of the same file, then shown by info as JSON.
TEST_F(CompanionTest, ImportOfDebiansFixedFontThenInfoShowsItsGlyphs)
{
    // Stands first, so that nothing runs the program on a font that is not installed.
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    const ProgramRun import = run({"import", debianfonts::Fixed9x15, "-o", "FIXED.DAT"});
    ASSERT_EQ(import.ExitCode, 0) << import.Stderr;
    EXPECT_EQ(import.Stderr, "");
    EXPECT_EQ(import.Stdout, "wrote FIXED.DAT: 94 glyphs from " + debianfonts::Fixed9x15 + ", height 15\n");

    // A second reading of the same file by another program, so the import is not checked against
    // its own decoder.
    const BdfReading reading = readWithPcf2bdf(debianfonts::Fixed9x15);
    const FontDocument font = readGameFont("FIXED.DAT");
    EXPECT_EQ(font.FontHeight(), 15);
    // The 94 slots hold codes 33 to 126, and a slot is the code less FirstCode: 'A', code 65, is
    // in slot 32. A code absent from the reading makes at() throw and fails the test.
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
        const BdfCharacter& character = reading.Characters.at(code);
        EXPECT_TRUE(sameGlyph(font.glyph(code - FirstCode),
                              expectedCell(character.cellPixels(reading.Ascent), character.Advance, 15).Record))
            << "code " << code;
    }

    const ProgramRun info = run({"info", "--json", "FIXED.DAT"});
    ASSERT_EQ(info.ExitCode, 0) << info.Stderr;
    const nlohmann::json json = nlohmann::json::parse(info.Stdout);
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["file"], "FIXED.DAT");
    // 95 + 188 * 15 gives 2915 bytes with no trailer. The same sum for height 4 with a trailer of
    // 2 gives the 849 bytes expected in the next test.
    EXPECT_EQ(json[0]["size"], 95 + 188 * 15);
    EXPECT_EQ(json[0]["height"], 15);
    EXPECT_EQ(json[0]["trailer"], 0);
    ASSERT_EQ(json[0]["glyphs"].size(), std::size_t(GlyphCount));
    // 'A' in pcf2bdf's reading: its ink box, taken from the BDF's own bitmap.
    const auto pixels = reading.Characters.at('A').cellPixels(reading.Ascent);
    // The limits start outside the 16 by 16 cell, on the wrong sides, so the first pixel met sets
    // all four.
    int left = 16, right = -1, top = 16, bottom = -1;
    for (const auto& [row, col] : pixels)
        left = std::min(left, col), right = std::max(right, col), top = std::min(top, row), bottom = std::max(bottom, row);
    const nlohmann::json& a = json[0]["glyphs"]['A' - FirstCode];
    EXPECT_EQ(a["code"], 65);
    EXPECT_EQ(a["char"], "A");
    EXPECT_EQ(a["width"], reading.Characters.at('A').Advance);
    // The box counts rows and columns from 0 and includes its last ones, as the pixel positions
    // here do.
    EXPECT_EQ(a["ink"], (nlohmann::json{{"left", left}, {"top", top}, {"right", right}, {"bottom", bottom}}));
}

TEST_F(CompanionTest, InfoShowsEachFileAndGoesOnPastARefusedOne)
{
    GlyphTable table{};
    table[0].Width = 3;
    // The highest bit is column 0, so 0x6000 lights columns 1 and 2, and 0x4000 below lights
    // column 1 only. With rows 1 and 2 this gives the "1-2, 1-2" expected in the listing.
    table[0].Rows[1] = 0x6000;
    table[0].Rows[2] = 0x4000;
    FontDocument font;
    font.replaceFont(table, 4, {9, 9});
    write("A.DAT", writeFont(font));
    // The missing file stands between two good ones, so the second listing shows that the program
    // went on after the error.
    const ProgramRun info = run({"info", "A.DAT", "NONE.DAT", "A.DAT"});

    // One refused file is enough for exit code 1, although both listings are printed.
    EXPECT_EQ(info.ExitCode, 1);
    expectOneLineAbout(info, "NONE.DAT", "no such file");
    const std::string summary = "A.DAT: 849 bytes, height 4, trailer 2 bytes\ncode char    width ink (columns, rows)\n"
                                "  33 !          3 1-2, 1-2\n  34 \"          0 none\n";
    // Only the head of the listing is compared: the two heading lines and the first two glyphs.
    EXPECT_EQ(info.Stdout.substr(0, summary.size()), summary);
    // The second listing must be set off from the first by an empty line.
    EXPECT_NE(info.Stdout.find("\n\n" + summary), std::string::npos);
}

TEST_F(CompanionTest, AGlyphThatDoesNotFitRefusesTheImportUnlessCropped)
{
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    const ProgramRun refused = run({"import", debianfonts::DejaVuSans, "--size", "12", "-o", "SANS.DAT"});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Stderr, "dravik-font: " + debianfonts::DejaVuSans
                                  + ": glyph 74 'J': pixels left of its origin; refused (--crop cuts it to fit)\n"
                                    "dravik-font: " + debianfonts::DejaVuSans + ": 1 glyph refused; nothing written\n");
    // One glyph out of 94 is enough to stop the import, and no partly filled font is left behind.
    EXPECT_FALSE(exists("SANS.DAT"));

    const ProgramRun cropped = run({"import", debianfonts::DejaVuSans, "--size", "12", "--crop", "-o", "SANS.DAT"});
    EXPECT_EQ(cropped.ExitCode, 0);
    // Cropping still names the glyph it cut, but the run counts as a success.
    EXPECT_EQ(cropped.Stderr, "dravik-font: " + debianfonts::DejaVuSans + ": glyph 74 'J': pixels left of its origin cut off\n");
    // The height is not the size asked for: DejaVu Sans at size 12 gives a font 15 rows high.
    EXPECT_EQ(readGameFont("SANS.DAT").FontHeight(), 15);
}

TEST_F(CompanionTest, ACyrillicMapFillsTheSlotsAndNamesWhatTheFontLacks)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    // A character can be given as itself or as U+ and its hexadecimal code. The last line asks for
    // one that Terminus lacks.
    writeText("cyrillic.map", "65 Ж\n66 U+0411\n90 U+4E00\n");
    const ProgramRun import = run({"import", debianfonts::Terminus16, "--map", "cyrillic.map", "-o", "TER.DAT"});

    // A character missing from the source is reported on stderr but does not fail the import.
    EXPECT_EQ(import.ExitCode, 0);
    expectOneLineAbout(import, debianfonts::Terminus16,
                       "glyph 90 'Z' (U+4E00 一): the source has no U+4E00 一; left empty with width 0");
    const BdfReading reading = readWithPcf2bdf(debianfonts::Terminus16);
    const FontDocument font = readGameFont("TER.DAT");
    for (const auto& [code, character] : {std::pair{65, 0x416L}, std::pair{66, 0x411L}}) {
        const BdfCharacter& expected = reading.Characters.at(character);
        EXPECT_TRUE(sameGlyph(font.glyph(code - FirstCode),
                              expectedCell(expected.cellPixels(reading.Ascent), expected.Advance, 16).Record));
    }
    // A default GlyphRecord has no pixels and width 0, as the message promises for the slot left
    // empty.
    EXPECT_TRUE(sameGlyph(font.glyph(90 - FirstCode), GlyphRecord{}));
}

TEST_F(CompanionTest, IntoAFontReplacesOnlyTheListedGlyphsAndKeepsTheTrailer)
{
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    // Height 15 is also what the 9x15 font imports to, so the glyphs fit the existing font as they
    // are.
    const FontDocument existing = gameLikeFont(15, 1000);
    write("GAME.DAT", writeFont(existing));
    const ProgramRun import = run({"import", debianfonts::Fixed9x15, "--into", "GAME.DAT", "--only", "48-57,65", "-o", "NEW.DAT"});
    ASSERT_EQ(import.ExitCode, 0) << import.Stderr;
    // The same source imported whole, to compare the listed glyphs with.
    ASSERT_EQ(run({"import", debianfonts::Fixed9x15, "-o", "FIXED.DAT"}).ExitCode, 0);

    const FontDocument font = readGameFont("NEW.DAT");
    const FontDocument fixed = readGameFont("FIXED.DAT");
    EXPECT_EQ(font.TrailerBuffer(), existing.TrailerBuffer());
    for (int i = 0; i < GlyphCount; ++i) {
        const int code = FirstCode + i;
        const bool listed = (code >= '0' && code <= '9') || code == 'A';
        // The list names ten digits and 'A', so 11 slots come from the import and the other 83
        // must stay as they were.
        EXPECT_EQ(font.glyph(i), listed ? fixed.glyph(i) : existing.glyph(i)) << "code " << code;
    }
    // --into only reads its font when -o names another file.
    EXPECT_EQ(read("GAME.DAT"), writeFont(existing));
}

// One format to export to and import back from. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct RoundTripCase {
    const char* name;
    // The extension alone selects the format, as neither command is given an option for it.
    std::string output;
    Args exportOptions;
    bool into;  // a PNG sheet has no widths and a BDF no trailer: they go back into the font
};

// GoogleTest finds this by argument lookup and prints the name for a failing case, instead of the
// raw bytes of the struct.
void PrintTo(const RoundTripCase& param, std::ostream* out)
{
    *out << param.name;
}

class CompanionRoundTripTest : public CompanionTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CompanionRoundTripTest, ExportThenImportGivesBackTheIdenticalFile)
{
    write("GAME.DAT", writeFont(gameLikeFont(13, 77)));
    Args exportArgs{"export", "GAME.DAT", "-o", GetParam().output};
    exportArgs.insert(exportArgs.end(), GetParam().exportOptions.begin(), GetParam().exportOptions.end());
    const ProgramRun exported = run(exportArgs);
    ASSERT_EQ(exported.ExitCode, 0) << exported.Stderr;
    EXPECT_EQ(exported.Stdout, "wrote " + GetParam().output + "\n");

    Args importArgs{"import", GetParam().output, "-o", "BACK.DAT"};
    if (GetParam().into)
        importArgs.insert(importArgs.end(), {"--into", "GAME.DAT"});
    const ProgramRun imported = run(importArgs);
    ASSERT_EQ(imported.ExitCode, 0) << imported.Stderr;
    // Any message here would mean that the import had dropped or altered something.
    EXPECT_EQ(imported.Stderr, "");
    // Compared byte for byte, so the trailer and the widths must survive as well as the pixels.
    EXPECT_EQ(read("BACK.DAT"), read("GAME.DAT"));
}

// PngScale3 is exported three times enlarged, but the import is told nothing of it and has to find
// the scale itself.
INSTANTIATE_TEST_SUITE_P(Formats, CompanionRoundTripTest,
                         ::testing::Values(RoundTripCase{"Text", "game.txt", {}, false},
                                           RoundTripCase{"Bdf", "game.bdf", {"--baseline", "10"}, true},
                                           RoundTripCase{"PngScale1", "sheet.png", {}, true},
                                           RoundTripCase{"PngScale3", "sheet.png", {"--scale", "3"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompanionTest, ForceReplacesAnExistingOutput)
{
    write("GAME.DAT", writeFont(gameLikeFont(8, 0)));
    // Two bytes that are no text form: finding the form's first line below proves that the file
    // was replaced.
    write("game.txt", {1, 2});
    const ProgramRun forced = run({"export", "GAME.DAT", "-o", "game.txt", "--force"});

    EXPECT_EQ(forced.ExitCode, 0) << forced.Stderr;
    const Bytes text = read("game.txt");
    // The expected first line is 23 characters long.
    EXPECT_EQ(std::string(text.begin(), text.begin() + 23), "dravik-font text form 1");
}

TEST_F(CompanionTest, DiffIsQuietForTheSameFontAndShowsOneChangedPixel)
{
    const FontDocument font = gameLikeFont(6, 20);
    FontDocument changed = font;
    // Row 5 and column 15 are the last of a font 6 high and 16 wide. The output counts from 1, so
    // they must appear there as row 6 and column 16.
    changed.setPixel('b' - FirstCode, 5, 15, !font.pixel('b' - FirstCode, 5, 15));
    write("A.DAT", writeFont(font));
    write("B.DAT", writeFont(changed));

    const ProgramRun same = run({"diff", "A.DAT", "A.DAT"});
    EXPECT_EQ(same.ExitCode, 0);
    EXPECT_EQ(same.Stdout, "");

    const auto row = [](const FontDocument& f) {
        std::string text;
        for (int col = 0; col < 16; ++col)
            text += f.pixel('b' - FirstCode, 5, col) ? '#' : '.';
        return text;
    };
    const ProgramRun differs = run({"diff", "A.DAT", "B.DAT"});
    // Exit code 1 here means that the fonts differ and is no error, so stderr stays empty.
    EXPECT_EQ(differs.ExitCode, 1);
    EXPECT_EQ(differs.Stderr, "");
    EXPECT_EQ(differs.Stdout, "diff A.DAT B.DAT: rows and columns counted from 1\n--- A.DAT\n+++ B.DAT\n"
                              "@@ glyph 98 'b': pixels in column 16 @@\n-row  6 "
                                  + row(font) + "\n+row  6 " + row(changed) + "\n");
}

// A word in a font of the test's own, read back pixel by pixel through Qt's PNG reader.
TEST_F(CompanionTest, RenderSetsAWordGlyphByGlyph)
{
    const FontDocument font = gameLikeFont(5, 0);
    write("GAME.DAT", writeFont(font));
    // The space, code 32, lies below the first slot and has no glyph, so its width comes from
    // --space.
    const ProgramRun render = run({"render", "GAME.DAT", "ab c", "--space", "3", "--scale", "2", "-o", "word.png"});
    ASSERT_EQ(render.ExitCode, 0) << render.Stderr;

    const std::string word = "ab c";
    // pen[k] is the column where character k starts, and the last entry is the end of the word.
    // With widths 7, 6 and 5 for a, b and c it would hold 0, 7, 13, 16, 21.
    std::vector<int> pen{0};
    for (const char c : word)
        pen.push_back(pen.back() + (c == ' ' ? 3 : font.glyph(c - FirstCode).Width));
    // The image is at least as wide as the advances, and wider where ink goes past them: a pixel
    // in column 9 of a glyph starting at 16 needs 26 columns.
    int width = pen.back();
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (word[k] != ' ') {
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 16; ++col)
                    if (font.pixel(word[k] - FirstCode, row, col))
                        width = std::max(width, pen[k] + col + 1);
        }
    }
    std::vector<std::string> expected(5, std::string(std::size_t(width), '.'));
    // Glyphs only add ink and never clear it, so where a glyph reaches into the next one's cell
    // both stay visible.
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (word[k] == ' ')
            continue;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 16; ++col)
                if (font.pixel(word[k] - FirstCode, row, col))
                    expected[std::size_t(row)][std::size_t(pen[k] + col)] = '#';
    }
    const QImage image(QString::fromStdString(path("word.png")));
    // Checked before the loops, which use the image's size to index expected: y / 2 must stay
    // below 5 and x / 2 below width.
    ASSERT_EQ(image.size(), QSize(2 * width, 10));
    for (int y = 0; y < image.height(); ++y) {
        // At scale 2 each font pixel covers a 2 by 2 square, so image columns 6 and 7 both read
        // column 3. Ink is black, 0, and the ground is white, 255.
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qGray(image.pixel(x, y)), expected[std::size_t(y / 2)][std::size_t(x / 2)] == '#' ? 0 : 255) << x << "," << y;
    }
}

} // namespace
