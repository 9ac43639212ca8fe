// How dravik-font answers a wrong command line and a file it refuses: the exit status and one line.

#include "CompanionFixture.h"
#include "CraftedFonts.h"
#include "DebianFonts.h"

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// The tests run the program with command lines that it must answer without doing any work, and pin
// down its three exit statuses: 0 for help and version, 2 for a wrong command line, 1 for a file
// it refuses. The failures are tables: each case holds the arguments and the text expected on
// standard error, and one test body per table prepares the input files, runs the case and checks
// that no output appeared. A case can therefore name just the inputs its test body writes, and an
// output name is checked only if the body looks for it.
TEST_F(CompanionTest, HelpAndVersionSucceedOnStandardOutput)
{
    const ProgramRun version = run({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Stdout, "dravik-font 1.0\n");

    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    for (const char* command : {"info", "export", "import", "diff", "render", "edit"})
        EXPECT_NE(help.Stdout.find(command), std::string::npos) << command;
    // A subcommand's help must come before its checks for required arguments: info without a FILE
    // is a usage error, yet info --help succeeds.
    for (const char* command : {"info", "export", "import", "diff", "render", "edit"}) {
        const ProgramRun commandHelp = run({command, "--help"});
        EXPECT_EQ(commandHelp.ExitCode, 0) << command;
        EXPECT_NE(commandHelp.Stdout.find("Usage: dravik-font " + std::string(command)), std::string::npos) << commandHelp.Stdout;
    }
}

// One command line that is wrong in itself, whatever the files hold; args is everything after the
// program's name.
struct UsageCase {
    const char* name;
    Args args;
    std::string message;  // part of the one line on standard error
};

// Lets GoogleTest report a failing case by its name; it has to stay in the namespace of the type
// to be found.
void PrintTo(const UsageCase& param, std::ostream* out)
{
    *out << param.name;
}

// Gives the usage cases a test suite of their own on top of the common fixture, as TEST_P
// requires.
class CompanionUsageTest : public CompanionTest, public ::testing::WithParamInterface<UsageCase> {};

// A wrong command line must leave standard output empty, so that a script reading it never takes
// an error for a result.
TEST_P(CompanionUsageTest, AUsageErrorExitsWithTwoAndOneLineOnStandardError)
{
    // A.DAT is a good font, so a case that names it cannot fail for the file's sake.
    write("A.DAT", writeFont(gameLikeFont(8, 0)));
    const ProgramRun result = run(GetParam().args);

    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Stdout, "");
    // Searching backwards from position 0 can match at the start alone, so this checks the prefix
    // of the line.
    EXPECT_EQ(result.Stderr.rfind("dravik-font: ", 0), 0u) << result.Stderr;
    EXPECT_EQ(std::count(result.Stderr.begin(), result.Stderr.end(), '\n'), 1) << result.Stderr;
    EXPECT_NE(result.Stderr.find(GetParam().message), std::string::npos) << result.Stderr;
    // These are the output names the cases use; a case that writes to another name needs it added
    // here.
    EXPECT_FALSE(exists("OUT.DAT") || exists("out.png") || exists("out.jpg") || exists("out.txt"));
}

// Three kinds of mistake: something required is missing, a value is out of range or malformed, or
// an option does not suit the output, such as --scale with a .txt file. In RenderCyrillic the
// third character takes two bytes in UTF-8 but must be reported as one character.
// SizeBeyondAnyNumber has 20 digits and exceeds even 64 bits, so the reading of numbers must
// notice overflow and not wrap round to a size in range.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CompanionUsageTest,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "A subcommand is required"},
        UsageCase{"UnknownOption", {"info", "A.DAT", "--colour"}, "--colour"},
        UsageCase{"ImportWithoutOutput", {"import", "A.DAT"}, "--output is required"},
        UsageCase{"InfoWithoutFile", {"info"}, "FILE is required"},
        UsageCase{"ExportToUnknownExtension", {"export", "A.DAT", "-o", "out.jpg"}, "must end in .png, .bdf or .txt"},
        UsageCase{"ScaleZero", {"export", "A.DAT", "-o", "out.png", "--scale", "0"}, "--scale"},
        UsageCase{"ScaleForText", {"export", "A.DAT", "-o", "out.txt", "--scale", "2"}, "--scale applies to a .png output only"},
        UsageCase{"BaselineForPng", {"export", "A.DAT", "-o", "out.png", "--baseline", "2"}, "--baseline applies"},
        UsageCase{"HeightSeventeen", {"import", "A.DAT", "-o", "OUT.DAT", "--height", "17"}, "--height"},
        UsageCase{"SizeNotANumber", {"import", "A.DAT", "-o", "OUT.DAT", "--size", "big"}, "--size"},
        UsageCase{"OnlyOutOfRange", {"import", "A.DAT", "-o", "OUT.DAT", "--only", "65,200"},
                  "--only: \"200\" is not a code or a range of codes from 33 to 126"},
        UsageCase{"OnlyBackwardRange", {"import", "A.DAT", "-o", "OUT.DAT", "--only", "70-65"}, "\"70-65\""},
        UsageCase{"RenderCyrillic", {"render", "A.DAT", "abя", "-o", "out.png"},
                  "TEXT: character 3 (U+044F я) is outside 32 to 126"},
        UsageCase{"RenderEmpty", {"render", "A.DAT", "", "-o", "out.png"}, "TEXT: the text is empty"},
        UsageCase{"SpaceTooWide", {"render", "A.DAT", "ab", "-o", "out.png", "--space", "256"}, "--space"},
        // Every number option takes decimal digits only, and names the option and the value.
        UsageCase{"WidthInHexadecimal", {"edit", "A.DAT", "-o", "OUT.DAT", "--width", "0x10"},
                  "--width: \"0x10\" is not a whole number from 0 to 255 in decimal digits"},
        UsageCase{"WidthWithAPlus", {"edit", "A.DAT", "-o", "OUT.DAT", "--width", "+5"}, "--width: \"+5\""},
        UsageCase{"WidthAfterASpace", {"edit", "A.DAT", "-o", "OUT.DAT", "--width", " 5"}, "--width: \" 5\""},
        UsageCase{"GapInHexadecimal", {"edit", "A.DAT", "-o", "OUT.DAT", "--auto-width=0x2"},
                  "--auto-width: \"0x2\" is not a whole number from 0 to 4 in decimal digits"},
        UsageCase{"GapWithAPlus", {"edit", "A.DAT", "-o", "OUT.DAT", "--auto-width=+1"}, "--auto-width: \"+1\""},
        UsageCase{"ScaleWithAnExponent", {"export", "A.DAT", "-o", "out.png", "--scale", "1e1"}, "--scale: \"1e1\""},
        UsageCase{"BaselineInHexadecimal", {"export", "A.DAT", "-o", "out.txt", "--baseline", "0x3"},
                  "--baseline: \"0x3\""},
        UsageCase{"HeightWithAUnit", {"import", "A.DAT", "-o", "OUT.DAT", "--height", "8px"}, "--height: \"8px\""},
        UsageCase{"SizeBeyondAnyNumber", {"import", "A.DAT", "-o", "OUT.DAT", "--size", "99999999999999999999"},
                  "--size: \"99999999999999999999\" is not a whole number from 1 to 1000"},
        UsageCase{"SpaceInHexadecimal", {"render", "A.DAT", "ab", "-o", "out.png", "--space", "0x4"},
                  "--space: \"0x4\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A well-formed command line that fails on a file. The file named may be the output as well as the
// input, as with EXISTING.png.
struct RefusalCase {
    const char* name;
    Args args;
    std::string file;     // the file the line names
    std::string message;  // the rest of the line
};

// As for the usage cases, a failure is shown by the case's name.
void PrintTo(const RefusalCase& param, std::ostream* out)
{
    *out << param.name;
}

// A suite apart from the usage cases, since its test body prepares other files and expects exit
// status 1.
class CompanionRefusalTest : public CompanionTest, public ::testing::WithParamInterface<RefusalCase> {};

// Each refusal: exit 1, the one line, and no file written.
TEST_P(CompanionRefusalTest, ARefusedFileExitsWithOneAndNamesTheFile)
{
    // TooTall needs this font, but the check stands before everything else, so without the font
    // all the cases are skipped.
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    write("A.DAT", writeFont(gameLikeFont(8, 0)));
    // Cut off long before the 1599 bytes that a font of height 8 needs.
    write("SHORT.DAT", firstBytesOf(writeFont(gameLikeFont(8, 0)), 100));
    Bytes tall = writeFont(gameLikeFont(8, 0));
    // The first byte is the height; 20 is more than the 16 rows a glyph can have.
    tall[0] = 20;
    write("TALL.DAT", tall);
    // One byte over the limit of 16 MiB, the smallest size that must be refused.
    write("HUGE.DAT", Bytes(16u * 1024u * 1024u + 1u, 1));
    // Height 0 is refused by the export to a sheet, not by the reading of the font: the message is
    // about the sheet's rows.
    write("FLAT.DAT", writeFont(gameLikeFont(0, 0)));
    // With each glyph 255 wide a short command line asks for a huge picture. 100000 letters at
    // scale 32 are 100000 x 255 x 32 = 816000000 pixels wide, beyond PNG's side limit here. 200
    // letters at scale 16 are 816000 x 256 pixels, within that limit but about 209 million in all,
    // over the 67108864 allowed in memory.
    FontDocument wide = gameLikeFont(16, 0);
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        wide.setWidth(glyph, 255);
    write("WIDE.DAT", writeFont(wide));
    writeText("notes.txt", "not a font\n");
    writeText("bad.map", "65 Ж\n66 XY\n");
    writeText("twice.map", "65 Ж\n# again\n65 U+0416\n");
    // The literal is split because a hexadecimal escape takes all the hexadecimal digits that
    // follow: unsplit, the 65 would become part of the last byte. The three bytes are the UTF-8
    // byte order mark, which must not be taken for part of the code.
    writeText("empty.map", "\xEF\xBB\xBF" "65 U+\n");
    // Written for each case, so that the check at the end holds whether or not the case names it.
    write("EXISTING.png", {1, 2, 3});

    const ProgramRun result = run(GetParam().args);

    EXPECT_EQ(result.ExitCode, 1);
    expectOneLineAbout(result, GetParam().file, GetParam().message);
    EXPECT_FALSE(exists("OUT.DAT") || exists("out.png"));
    // Being refused is not enough: the file that was in the way must still have its old bytes.
    EXPECT_EQ(read("EXISTING.png"), (Bytes{1, 2, 3}));
}

// The cases cover inputs that cannot be read, map files with a bad line, fonts that are sound but
// do not fit the task, and outputs that cannot be written. TooTall adds up as 15 rows above the
// baseline and 4 below, 19 in all against 16. The size limit is tried through both info and
// import, and a missing file both as the source and as the font given to --into.
INSTANTIATE_TEST_SUITE_P(
    Files, CompanionRefusalTest,
    ::testing::Values(
        RefusalCase{"Missing", {"info", "NONE.DAT"}, "NONE.DAT", "no such file"},
        RefusalCase{"Folder", {"info", "."}, ".", "is a folder"},
        RefusalCase{"Truncated", {"info", "SHORT.DAT"}, "SHORT.DAT", "truncated: 100 bytes, but the height 8 needs 1599"},
        RefusalCase{"HeightAboveSixteen", {"info", "TALL.DAT"}, "TALL.DAT", "height 20 is above 16"},
        RefusalCase{"LargerThan16MiB", {"info", "HUGE.DAT"}, "HUGE.DAT", "larger than 16 MiB"},
        RefusalCase{"ImportLargerThan16MiB", {"import", "HUGE.DAT", "-o", "OUT.DAT"}, "HUGE.DAT", "larger than 16 MiB"},
        RefusalCase{"ImportOfText", {"import", "notes.txt", "-o", "OUT.DAT"}, "notes.txt",
                    "is not a font this program reads (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt, a PNG sheet, the text form or a game font)"},
        RefusalCase{"BadMap", {"import", "A.DAT", "--map", "bad.map", "-o", "OUT.DAT"}, "bad.map",
                    "line 2: \"XY\" is more than one character"},
        RefusalCase{"MapSlotGivenTwice", {"import", "A.DAT", "--map", "twice.map", "-o", "OUT.DAT"}, "twice.map",
                    "line 3: code 65 is given twice, on lines 1 and 3"},
        RefusalCase{"MapEmptyCodePointAfterAByteOrderMark", {"import", "A.DAT", "--map", "empty.map", "-o", "OUT.DAT"},
                    "empty.map", "line 1: \"U+\" is an empty code point"},
        RefusalCase{"IntoMissing", {"import", "A.DAT", "--into", "NONE.DAT", "-o", "OUT.DAT"}, "NONE.DAT", "no such file"},
        RefusalCase{"TooTall", {"import", debianfonts::DejaVuSans, "--size", "16", "-o", "OUT.DAT"}, debianfonts::DejaVuSans,
                    "is 19 pixels high (ascent 15 + descent 4), more than the 16 rows a glyph holds: choose a smaller size or a height"},
        RefusalCase{"SheetOfNoRows", {"export", "FLAT.DAT", "-o", "out.png"}, "FLAT.DAT",
                    "has height 0: a sheet needs at least one row"},
        // Each would take gigabytes: refused before any of it is allocated.
        RefusalCase{"RenderTooWideForPng", {"render", "WIDE.DAT", std::string(100'000, 'A'), "--scale", "32", "-o", "out.png"},
                    "WIDE.DAT", "a picture of 816000000 x 512 pixels is larger than PNG allows (1000000 x 1000000 at most)"},
        RefusalCase{"RenderTooLargeForMemory", {"render", "WIDE.DAT", std::string(200, 'A'), "--scale", "16", "-o", "out.png"},
                    "WIDE.DAT", "a picture of 816000 x 256 pixels has more than the 67108864 pixels (64 Mi) that a picture may take in memory"},
        RefusalCase{"OutputExists", {"export", "A.DAT", "-o", "EXISTING.png"}, "EXISTING.png",
                    "already exists; give --force to replace it"},
        RefusalCase{"OutputInMissingFolder", {"export", "A.DAT", "-o", "no/such/out.png"}, "no/such/out.png",
                    "cannot be written: folder no does not exist"},
        RefusalCase{"OutputNamingAMissingFolder", {"import", "A.DAT", "-o", "nodir/"}, "nodir/",
                    "cannot be written: folder nodir does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

// A font file whose glyphs all claim the same impossible measure, with the options to import it
// by.
struct HostileImportCase {
    const char* name;
    // A function and not the bytes themselves, so the font is built when its case runs and not
    // when the table is registered.
    std::function<Bytes()> source;
    Args options;
    std::string glyphLine;  // what is said of glyph 33, after "FILE: "
};

// The name stands for the case in reports, as a function and a font's bytes would tell a reader
// nothing.
void PrintTo(const HostileImportCase& param, std::ostream* out)
{
    *out << param.name;
}

// Kept apart because these refusals give a line for each glyph, where the other suites expect a
// single line.
class CompanionHostileImportTest : public CompanionTest, public ::testing::WithParamInterface<HostileImportCase> {};

// Every glyph is named with what is wrong with it, the hint to crop only where cropping would help,
// and nothing is written.
TEST_P(CompanionHostileImportTest, EveryGlyphIsRefusedByNameAndNothingIsWritten)
{
    // The name has no extension, so the format has to be told from the contents.
    write("source", GetParam().source());
    Args args = {"import", "source", "-o", "OUT.DAT"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const ProgramRun result = run(args);

    EXPECT_EQ(result.ExitCode, 1);
    // One line for each of the 94 glyphs and one for the summary, 95 in all.
    EXPECT_EQ(std::count(result.Stderr.begin(), result.Stderr.end(), '\n'), GlyphCount + 1) << result.Stderr;
    // Glyph 33 comes first, so its whole line, up to the line break, must open the output; a crop
    // hint too many or too few fails here.
    EXPECT_EQ(result.Stderr.rfind("dravik-font: source: glyph 33 '!': " + GetParam().glyphLine + "\n", 0), 0u) << result.Stderr;
    EXPECT_NE(result.Stderr.find("dravik-font: source: 94 glyphs refused; nothing written\n"), std::string::npos);
    EXPECT_FALSE(exists("OUT.DAT"));
}

// Two cases pass --crop and are refused all the same, without the hint; two leave it out and must
// be told of it. In the TrueType case the em of 16 units is drawn 12 + 4 = 16 pixels high, so a
// unit is a pixel and the square is 30000 pixels a side.
INSTANTIATE_TEST_SUITE_P(
    Crafted, CompanionHostileImportTest,
    ::testing::Values(
        HostileImportCase{"PcfClaimingTheLargestBox",
                          [] { return craftedPcf(everyCode({0, 65535, 65534, -32768, -32767, 8, {}, {}, false}), 12, 4); },
                          {"--crop"},
                          "its bitmap of 65535 x 65534 pixels is larger than the import reads (512 a side); refused"},
        HostileImportCase{"TrueTypeSquaresOf30000UnitsAt16PerEm", [] { return craftedTrueType(16, 30000, 12, 4); }, {},
                          "its outline of 30000 x 30000 pixels reaches far outside the cell; refused (--crop cuts it to fit)"},
        HostileImportCase{"BdfNegativeAdvance",
                          [] {
                              // The bitmap of 2 x 2 is sound, so the advance alone is wrong. Cut
                              // to eight bits, -5 would turn into 251 and pass for a width.
                              const std::string bdf = craftedBdf(everyCode({0, 2, 2, 0, 0, -5, {"##", "##"}, {}, false}), 12, 4);
                              return Bytes(bdf.begin(), bdf.end());
                          },
                          {"--crop"}, "an advance of -5 (below 0); refused"},
        HostileImportCase{"BdfAdvanceOf70000",
                          [] {
                              // Cut to eight bits, 70000 would become 112, an ordinary width, so
                              // the range must be checked on the full number.
                              const std::string bdf = craftedBdf(everyCode({0, 2, 2, 0, 0, 70000, {"##", "##"}, {}, false}), 12, 4);
                              return Bytes(bdf.begin(), bdf.end());
                          },
                          {}, "an advance of 70000 (above 255); refused (--crop cuts it to fit)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
