// dravik-font edit: the glyph operations of the font core on a file, in the order given, and
// the refusals that leave nothing written.

#include "CompanionFixture.h"
#include "GlyphOperationCases.h"
#include "GlyphOperations.h"

namespace {

// The tests write a font file, run the program's edit command on it, and check the exit status,
// the messages and the font read back. Glyphs drawn as text are put into fonts from gameLikeFont,
// so the expected rows and widths can be read off the drawing. One table test takes single
// operations from glyphOperationCases and another takes wrong option lists; the tests between them
// cover order, counts and several refusals at once. Exit status 1 means a refused file, 2 a wrong
// command line. Glyph is an index counted from FirstCode, while the command line takes character
// codes: Glyph and --only 65 name the same glyph.
constexpr int Glyph = 'A' - FirstCode;

// A font of the game with glyph 'A' as drawn and every other glyph different.
FontDocument fontWith(int height, const GlyphRecord& glyph)
{
    // The trailer of 7 bytes is there so that a test can see whether an edit carries it over.
    FontDocument font = gameLikeFont(height, 7);
    font.setGlyph(Glyph, glyph);
    return font;
}

// A fixture of its own, because TEST_P needs the parameter interface while the plain CompanionTest
// stays usable with TEST_F.
class CompanionEditTableTest : public CompanionTest, public ::testing::WithParamInterface<GlyphOperationCase> {};

// Runs one row of the table through the program. A row without an after glyph expects a refusal;
// any other row expects a font that differs from the input in glyph 65 alone.
TEST_P(CompanionEditTableTest, GivesTheCoresGlyphOrRefusesNamingIt)
{
    const GlyphOperationCase& c = GetParam();
    const FontDocument before = fontWith(c.height, drawnGlyph(c.before.rows, c.before.width));
    write("IN.DAT", writeFont(before));
    // Restricting the edit to code 65 makes the rest of the font a control: any other glyph that
    // changes is an error.
    Args args{"edit", "IN.DAT", "-o", "OUT.DAT", "--only", "65"};
    args.insert(args.end(), c.editOptions.begin(), c.editOptions.end());

    const ProgramRun result = run(args);

    if (!c.after) {
        EXPECT_EQ(result.ExitCode, 1);
        // The refusal quotes the operation as it was typed, so the options are joined again with
        // single spaces: --width and 7 become "--width 7".
        std::string spelled = c.editOptions.front();
        for (std::size_t i = 1; i < c.editOptions.size(); ++i)
            spelled += " " + c.editOptions[i];
        const std::string named = "dravik-font: IN.DAT: glyph 65 'A': " + spelled + ": ";
        // Just the start of the message is compared, up to the colon after the operation; the
        // reason that follows is left to the failure output.
        EXPECT_EQ(result.Stderr.substr(0, named.size()), named) << result.Stderr;
        // One glyph is edited, so the summary must count exactly one refusal, in the singular.
        EXPECT_NE(result.Stderr.find("dravik-font: IN.DAT: 1 refusal; nothing written\n"), std::string::npos)
            << result.Stderr;
        EXPECT_FALSE(exists("OUT.DAT"));
        return;
    }
    ASSERT_EQ(result.ExitCode, 0) << result.Stderr;
    EXPECT_EQ(result.Stderr, "");
    // Built by the same fontWith as the input, so the two fonts can differ in nothing but the
    // glyph and its width.
    const FontDocument expected = fontWith(c.height, drawnGlyph(c.after->rows, c.after->width));
    const FontDocument written = readGameFont("OUT.DAT");
    EXPECT_EQ(written.glyph(Glyph).Rows, expected.glyph(Glyph).Rows);
    EXPECT_EQ(int(written.glyph(Glyph).Width), c.after->width);
    // The whole table is compared after the glyph itself, so a failure here alone points at a
    // neighbouring glyph.
    EXPECT_EQ(written.FontTable(), expected.FontTable()) << "only glyph 65 may change";
    EXPECT_EQ(written.TrailerBuffer(), before.TrailerBuffer());
}

// A row added to glyphOperationCases becomes a test here too. GoogleTest needs each name to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Operations, CompanionEditTableTest, ::testing::ValuesIn(glyphOperationCases()),
                         [](const auto& info) { return info.param.name; });

// Runs the same two operations in both orders and expects different fonts, which a program that
// sorted or grouped its options could not give.
TEST_F(CompanionTest, EditAppliesTheOperationsInTheOrderGiven)
{
    FontDocument font = fontWith(8, drawnGlyph({"#", "#"}, 9));
    // B starts with other rows and another width than A, so a copy that did not happen cannot pass
    // for one that did.
    font.setGlyph(Glyph + 1, drawnGlyph({"", "", "#"}, 1));
    write("IN.DAT", writeFont(font));

    // The last operation decides the width. A has ink in column 0 alone, so --auto-width gives one
    // column plus a gap of one, 2, whatever --width set before it.
    ASSERT_EQ(run({"edit", "IN.DAT", "-o", "WIDTH_LAST.DAT", "--only", "65", "--auto-width", "--width", "7"}).ExitCode, 0);
    ASSERT_EQ(run({"edit", "IN.DAT", "-o", "AUTO_LAST.DAT", "--only", "65", "--width", "7", "--auto-width"}).ExitCode, 0);
    EXPECT_EQ(readGameFont("WIDTH_LAST.DAT").glyph(Glyph).Width, 7);
    EXPECT_EQ(readGameFont("AUTO_LAST.DAT").glyph(Glyph).Width, 2);

    // --only 66 leaves A alone: a copy of A then bold makes B a bold A; bold then the copy, a plain A.
    ASSERT_EQ(run({"edit", "IN.DAT", "-o", "COPY_FIRST.DAT", "--only", "66", "--copy", "65:66", "--bold"}).ExitCode, 0);
    ASSERT_EQ(run({"edit", "IN.DAT", "-o", "BOLD_FIRST.DAT", "--only", "66", "--bold", "--copy", "65:66"}).ExitCode, 0);
    const auto expectB = [this](const std::string& file, const GlyphRecord& expected) {
        const GlyphRecord b = readGameFont(file).glyph(Glyph + 1);
        EXPECT_EQ(b.Rows, expected.Rows) << file;
        EXPECT_EQ(b.Width, expected.Width) << file;
    };
    // Bold widens the ink by one column and the width from 9 to 10. In the other order the copy
    // overwrites the bold B with the untouched A, 9 wide.
    expectB("COPY_FIRST.DAT", drawnGlyph({"##", "##"}, 10));
    expectB("BOLD_FIRST.DAT", drawnGlyph({"#", "#"}, 9));
}

// Without --only all glyphs are edited, and the line on standard output counts those that ended up
// different, not those visited.
TEST_F(CompanionTest, EditWithoutOnlyActsOnEveryGlyphAndCountsTheChanged)
{
    const FontDocument font = gameLikeFont(6, 3);
    write("IN.DAT", writeFont(font));

    const ProgramRun result = run({"edit", "IN.DAT", "-o", "OUT.DAT", "--width", "4"});

    ASSERT_EQ(result.ExitCode, 0) << result.Stderr;
    // A glyph that was 4 wide already is not a change: with 3 such glyphs among 94 the program
    // would have to report 91.
    int alreadyFour = 0;
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        alreadyFour += font.glyph(glyph).Width == 4 ? 1 : 0;
    EXPECT_EQ(result.Stdout, "wrote OUT.DAT: " + std::to_string(GlyphCount - alreadyFour) + " glyphs changed\n");
    const FontDocument written = readGameFont("OUT.DAT");
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        EXPECT_EQ(written.glyph(glyph).Width, 4) << glyph;
        EXPECT_EQ(written.glyph(glyph).Rows, font.glyph(glyph).Rows) << glyph;
    }
}

// One refused glyph must not stop the run at the first message, and glyphs that could be edited
// must not lead to a partly edited file.
TEST_F(CompanionTest, EditNamesEveryRefusedGlyphAndWritesNothing)
{
    // A and C have ink in column 15, the last one, where bold has no column left to grow into. B,
    // between them, can be made bold and must not be named. The --auto-width before it succeeds,
    // so the messages name --bold.
    FontDocument font = fontWith(8, drawnGlyph({"...............#"}, 16));
    font.setGlyph(Glyph + 1, drawnGlyph({"#"}, 3));
    font.setGlyph(Glyph + 2, drawnGlyph({"", "...............#"}, 16));
    write("IN.DAT", writeFont(font));

    const ProgramRun result = run({"edit", "IN.DAT", "-o", "OUT.DAT", "--only", "65-67", "--auto-width", "--bold"});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Stdout, "");
    EXPECT_EQ(result.Stderr, "dravik-font: IN.DAT: glyph 65 'A': --bold: a lit pixel in column 15 would be pushed out\n"
                             "dravik-font: IN.DAT: glyph 67 'C': --bold: a lit pixel in column 15 would be pushed out\n"
                             "dravik-font: IN.DAT: 2 refusals; nothing written\n");
    EXPECT_FALSE(exists("OUT.DAT"));
}

// First a font with one glyph that cannot be moved, which refuses the whole edit, then the same
// font with that glyph replaced, checked glyph by glyph.
TEST_F(CompanionTest, EditAlignLeftGivesEveryLitGlyphItsFirstInkInTheColumnAndNamesOnlyTheOnesThatWouldLoseAPixel)
{
    // Glyphs whose ink starts anywhere from column 0 to 5, and one without ink.
    FontDocument font = gameLikeFont(8, 5);
    // The third row starts one column further right, so the first ink has to be found over all
    // rows. The furthest ink is in column 10 (glyph 29: columns 5 to 9, then 6 to 10), so these
    // glyphs have room to move right by one.
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const std::string ink = std::string(std::size_t(glyph % 6), '.') + std::string(std::size_t(1 + glyph % 5), '#');
        font.setGlyph(glyph, drawnGlyph({ink, "", "." + ink}, glyph % 11));
    }
    // Ink in columns 0 and 15: moving the first to column 1 would push the last to column 16.
    font.setGlyph(Glyph, drawnGlyph({"#..............#"}, 16));
    font.setGlyph(Glyph + 1, drawnGlyph({}, 6));
    write("IN.DAT", writeFont(font));

    const ProgramRun refused = run({"edit", "IN.DAT", "-o", "OUT.DAT", "--align-left=1"});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Stderr, "dravik-font: IN.DAT: glyph 65 'A': --align-left=1: a lit pixel would be pushed out past "
                              "column 15\ndravik-font: IN.DAT: 1 refusal; nothing written\n");
    EXPECT_FALSE(exists("OUT.DAT"));

    // Ink in column 15 is no obstacle in itself: columns 14 and 15 move left to 1 and 2.
    font.setGlyph(Glyph, drawnGlyph({"..............##"}, 16));
    write("IN.DAT", writeFont(font));
    const ProgramRun result = run({"edit", "IN.DAT", "-o", "OUT.DAT", "--align-left=1"});
    ASSERT_EQ(result.ExitCode, 0) << result.Stderr;
    const FontDocument written = readGameFont("OUT.DAT");
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const GlyphRecord& before = font.glyph(glyph);
        const GlyphRecord& after = written.glyph(glyph);
        // The rows laid over each other: a column is set here if any row has ink in it.
        std::uint32_t lit = 0;
        for (const std::uint32_t row : after.Rows)
            lit |= row;
        // A blank glyph has no first ink to align, so its width must be kept as well as its rows.
        if (before.Rows == GlyphRecord{}.Rows) {
            EXPECT_EQ(after, before) << "glyph " << glyph << " has no lit pixel and stays as it was";
            continue;
        }
        // Column 1 lit and column 0 dark together say that the first ink is in column 1.
        EXPECT_EQ(lit & (columnMask(0) | columnMask(1)), columnMask(1)) << "glyph " << glyph;
        // The mask above would miss lost ink or a wrong width; comparing with the core's own
        // function covers both.
        EXPECT_EQ(after, alignedLeftGlyph(before, 1, DefaultAutoWidthGap).value()) << "glyph " << glyph;
    }
}

// The width is taken from the edited glyphs as the earlier operations left them, and not from the
// file as it was read.
TEST_F(CompanionTest, EditMonospaceGivesTheGlyphsEditedTheWidthOfTheWidestOfThemAtThatPoint)
{
    // D is the trap: at 40 it would win if the whole font were measured. C has neither ink nor
    // width and must still become 11 wide.
    FontDocument font = gameLikeFont(8, 5);
    font.setGlyph(Glyph, drawnGlyph({"#"}, 3));
    font.setGlyph(Glyph + 1, drawnGlyph({"##"}, 11));
    font.setGlyph(Glyph + 2, drawnGlyph({}, 0));
    font.setGlyph(Glyph + 3, drawnGlyph({"#"}, 40));
    write("IN.DAT", writeFont(font));

    // The widest of A to C is B, 11 wide; D, 40 wide, is not edited. After --width 5 they are all 5.
    ASSERT_EQ(run({"edit", "IN.DAT", "-o", "OUT.DAT", "--only", "65-67", "--monospace"}).ExitCode, 0);
    ASSERT_EQ(run({"edit", "IN.DAT", "-o", "NARROW.DAT", "--only", "65-67", "--width", "5", "--monospace"}).ExitCode, 0);
    const FontDocument written = readGameFont("OUT.DAT");
    for (int glyph = Glyph; glyph < Glyph + 3; ++glyph) {
        EXPECT_EQ(int(written.glyph(glyph).Width), 11) << glyph;
        EXPECT_EQ(written.glyph(glyph).Rows, font.glyph(glyph).Rows) << glyph;
        EXPECT_EQ(int(readGameFont("NARROW.DAT").glyph(glyph).Width), 5) << glyph;
    }
    EXPECT_EQ(written.glyph(Glyph + 3), font.glyph(Glyph + 3));
}

// The refusal must leave the old file byte for byte, and the same command with --force must then
// replace it.
TEST_F(CompanionTest, EditReplacesAnExistingOutputOnlyWithForce)
{
    write("IN.DAT", writeFont(fontWith(8, drawnGlyph({"#"}, 3))));
    // Three bytes that are no font, so an untouched file cannot be mistaken for a written one.
    write("OUT.DAT", {1, 2, 3});

    const ProgramRun refused = run({"edit", "IN.DAT", "-o", "OUT.DAT", "--clear"});
    EXPECT_EQ(refused.ExitCode, 1);
    expectOneLineAbout(refused, "OUT.DAT", "already exists; give --force to replace it");
    EXPECT_EQ(read("OUT.DAT"), (Bytes{1, 2, 3}));

    const ProgramRun forced = run({"edit", "IN.DAT", "-o", "OUT.DAT", "--clear", "--force"});
    ASSERT_EQ(forced.ExitCode, 0) << forced.Stderr;
    EXPECT_EQ(readGameFont("OUT.DAT").glyph(Glyph).Rows, GlyphRecord{}.Rows);
}

// A file that cannot be read is exit status 1, as a refusal is, and not the 2 of a wrong command
// line.
TEST_F(CompanionTest, EditOfAnUnreadableFontExitsWithOne)
{
    const ProgramRun result = run({"edit", "NONE.DAT", "-o", "OUT.DAT", "--bold"});
    EXPECT_EQ(result.ExitCode, 1);
    expectOneLineAbout(result, "NONE.DAT", "no such file");
    EXPECT_FALSE(exists("OUT.DAT"));
}

// One wrong option list, appended to a complete edit command; message is a part of the expected
// error, not the whole line.
struct EditUsageCase {
    const char* name;
    Args options;
    std::string message;
};

// GoogleTest finds this by the type's namespace and prints the name in its reports in place of the
// bytes of the struct.
void PrintTo(const EditUsageCase& c, std::ostream* out)
{
    *out << c.name;
}

class CompanionEditUsageTest : public CompanionTest, public ::testing::WithParamInterface<EditUsageCase> {};

// Expects exit status 2, a single line that contains the case's message, and no output file.
TEST_P(CompanionEditUsageTest, ExitsWithTwoAndWritesNothing)
{
    // The input is a readable font, so the options alone can be at fault.
    write("IN.DAT", writeFont(gameLikeFont(8, 0)));
    Args args{"edit", "IN.DAT", "-o", "OUT.DAT"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());

    const ProgramRun result = run(args);

    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(std::count(result.Stderr.begin(), result.Stderr.end(), '\n'), 1) << result.Stderr;
    EXPECT_NE(result.Stderr.find(GetParam().message), std::string::npos) << result.Stderr;
    EXPECT_FALSE(exists("OUT.DAT"));
}

// The values lie just outside a limit (a gap of 5, a width of 256, a shift by 0), are of the wrong
// form, or are given to a flag that takes none. NoOperation adds nothing at all: input and output
// without an operation is an error, not a plain copy.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CompanionEditUsageTest,
    ::testing::Values(
        EditUsageCase{"NoOperation", {}, "give at least one operation"},
        EditUsageCase{"GapFive", {"--auto-width=5"}, "--auto-width"},
        EditUsageCase{"WidthAbove255", {"--width", "256"}, "--width"},
        EditUsageCase{"ShiftSideways", {"--shift", "sideways"}, "\"sideways\" must be up, down, left or right"},
        EditUsageCase{"ShiftByZero", {"--shift", "up=0"}, "\"up=0\""},
        EditUsageCase{"ShiftByWords", {"--shift", "up=two"}, "\"up=two\""},
        EditUsageCase{"FlipDiagonally", {"--flip", "d"}, "--flip"},
        EditUsageCase{"CopyOutOfRange", {"--copy", "65:200"}, "\"65:200\" must be FROM:TO, two codes from 33 to 126"},
        EditUsageCase{"CopyWithoutColon", {"--copy", "65"}, "\"65\""},
        EditUsageCase{"BoldWithAValue", {"--bold=false"}, "bold"},
        EditUsageCase{"AlignLeftToColumnFive", {"--align-left=5"}, "--align-left"},
        EditUsageCase{"AlignLeftToAWord", {"--align-left=one"}, "--align-left"},
        EditUsageCase{"MonospaceWithAValue", {"--monospace=3"}, "monospace"},
        EditUsageCase{"OnlyOutOfRange", {"--only", "20", "--clear"}, "--only: \"20\" is not a code"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
