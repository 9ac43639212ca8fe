// Crafted sources that claim glyphs far larger than a cell or advances no font of the game can
// hold: each glyph is refused or cut by its metrics, naming its code, in bounded memory.

#include "BdfAdvances.h"
#include "FontImport.h"
#include "CraftedFonts.h"
#include "WindowsFontFiles.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <ostream>

namespace {

// What any import may take at most, less room for a process of its own (the program, its libraries
// and, in the sanitizer build, the sanitizer's own memory).
constexpr long ImportMemoryLimitKiB = 192 * 1024;

CraftedGlyph squareGlyph(long side)
{
    CraftedGlyph glyph{33, side, side, 0, 0, 8, {}, {}, true};
    for (unsigned code = 34; code <= 126; ++code)
        glyph.AlsoCodes.push_back(code);
    return glyph;
}

// A PCF whose every glyph claims 65535 x 65534 pixels and holds no bitmap data at all.
Bytes pcfClaimingTheLargestBox()
{
    return craftedPcf(everyCode(CraftedGlyph{0, 65535, 65534, -32768, -32767, 8, {}, {}, false}), 12, 4);
}

// A Windows face whose every glyph claims a box of columns x rows and holds one bitmap strip at most.
FntFace claimingFace(int columns, int rows)
{
    FntFace face;
    face.Charset = 0;
    face.PixelHeight = rows;
    face.Ascent = std::min(rows, 12);
    face.ClaimedWidth = columns;
    return face;
}

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM"), or -1.
long statusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// How much the resident memory of a child grows at most while it imports the source, in KiB; -1
// if it did not end well. The child starts with this process's pages, and its high-water mark
// starts with them: only the growth is the import's.
long importGrowthKiB(const Bytes& source, const PlacementOptions& placement)
{
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const long before = statusKiB("VmRSS");
        const auto imported = importFont(source, FontDocument{}, SourceOptions{}, placement);
        const long growth = statusKiB("VmHWM") - before;
        const bool written = write(channel[1], &growth, sizeof growth) == ssize_t(sizeof growth);
        _exit(imported && written && before > 0 ? 0 : 3);
    }
    close(channel[1]);
    long growth = -1;
    const bool read = child > 0 && ::read(channel[0], &growth, sizeof growth) == ssize_t(sizeof growth);
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read)
        return -1;
    return growth;
}

struct HostileCase {
    const char* name;
    std::function<Bytes()> bytes;
    bool crop;
    GlyphNoteKind kind;   // of the note on every glyph
    std::string reason;
    bool cropWouldFit;
    std::optional<int> height = std::nullopt;
};

void PrintTo(const HostileCase& param, std::ostream* out)
{
    *out << param.name;
}

const std::vector<HostileCase>& hostileCases()
{
    const std::string hugeBitmap = "its bitmap of 65535 x 65534 pixels is larger than the import reads (512 a side)";
    const std::string bitmap8192 = "its bitmap of 8192 x 8192 pixels is larger than the import reads (512 a side)";
    const std::string squares = "its outline of 30000 x 30000 pixels reaches far outside the cell";
    static const std::vector<HostileCase> cases{
        {"PcfClaimingTheLargestBox", pcfClaimingTheLargestBox, false, GlyphNoteKind::Refused, hugeBitmap, false},
        {"PcfClaimingTheLargestBoxCropped", pcfClaimingTheLargestBox, true, GlyphNoteKind::Refused, hugeBitmap, false},
        {"GzippedPcf16384SquareForEveryCode", [] { return gzipped(craftedPcf({squareGlyph(16384)}, 12, 4)); }, false,
         GlyphNoteKind::Refused, "its bitmap of 16384 x 16384 pixels is larger than the import reads (512 a side)", false},
        {"GzippedPcf8192SquareForEveryCodeCropped", [] { return gzipped(craftedPcf({squareGlyph(8192)}, 12, 4)); }, true,
         GlyphNoteKind::Refused, bitmap8192, false},
        {"TrueTypeSquaresOf30000UnitsAt16PerEm", [] { return craftedTrueType(16, 30000, 12, 4); }, false,
         GlyphNoteKind::Refused, squares, true},
        {"TrueTypeSquaresOf30000UnitsAt16PerEmCropped", [] { return craftedTrueType(16, 30000, 12, 4); }, true,
         GlyphNoteKind::Cropped, "pixels beyond column 15, pixels above the top row, an advance of 30000 (above 255) cut off",
         true},
        {"FntOfGlyphsClaiming65535Columns", [] { return windowsFnt(claimingFace(65535, 13)); }, false,
         GlyphNoteKind::Refused, "its bitmap of 65535 x 13 pixels is larger than the import reads (512 a side)", false},
        {"FonOfAFaceClaiming65535RowsCropped", [] { return windowsFon({claimingFace(8, 65535)}); }, true,
         GlyphNoteKind::Refused, "its bitmap of 8 x 65535 pixels is larger than the import reads (512 a side)", false, 16},
    };
    return cases;
}

class HostileSourceTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSourceTest, EveryGlyphIsJudgedByItsMetricsInBoundedMemory)
{
    const Bytes source = GetParam().bytes();
    PlacementOptions placement;
    placement.Crop = GetParam().crop;
    placement.Height = GetParam().height;

    const long growth = importGrowthKiB(source, placement);
    ASSERT_GE(growth, 0) << "the import did not end well";
    ASSERT_LT(growth, ImportMemoryLimitKiB) << "growth of resident memory in KiB";

    const auto imported = importFont(source, FontDocument{}, SourceOptions{}, placement);
    ASSERT_TRUE(imported) << imported.error().message;
    ASSERT_EQ(imported->Notes.size(), std::size_t(GlyphCount));
    for (int i = 0; i < GlyphCount; ++i) {
        const GlyphNote& note = imported->Notes[std::size_t(i)];
        EXPECT_EQ(note.Code, FirstCode + i);
        EXPECT_EQ(note.Kind, GetParam().kind) << describeNote(note);
        EXPECT_EQ(note.Reason.english(), GetParam().reason);
        if (note.Kind == GlyphNoteKind::Refused) {
            EXPECT_EQ(note.CropWouldFit, GetParam().cropWouldFit) << describeNote(note);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Crafted, HostileSourceTest, ::testing::ValuesIn(hostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileSourceTest, AFonOfMoreFacesThanAnyFontHasIsRefusedBeforeTheyAreOpened)
{
    FntFace tiny;
    tiny.FirstCode = 'A';
    tiny.LastCode = 'A';
    const auto imported = importFont(windowsFon(std::vector<FntFace>(300, tiny)), FontDocument{}, SourceOptions{},
                                     PlacementOptions{});
    ASSERT_FALSE(imported);
    EXPECT_EQ(imported.error().message, "holds 300 faces, more than the 256 this program reads");
}

// Cropped, the square is rendered only where it lands: every column of the rows above the baseline.
TEST(HostileSourceTest, ACroppedHugeOutlineKeepsWhatLandsInTheCell)
{
    PlacementOptions placement;
    placement.Crop = true;
    const auto imported = importFont(craftedTrueType(16, 30000, 12, 4), FontDocument{}, SourceOptions{}, placement);
    ASSERT_TRUE(imported) << imported.error().message;
    ASSERT_EQ(imported->Font.FontHeight(), 16);
    const GlyphRecord& glyph = imported->Font.glyph('A' - FirstCode);
    EXPECT_EQ(glyph.Width, 255);
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(glyph.Rows[std::size_t(row)], row < 12 ? 0xFFFFu : 0u) << "row " << row;
}

struct AdvanceCase {
    const char* name;
    long advance;
    bool crop;
    std::optional<std::string> refusal;  // none: imported with the width below
    int width;
};

void PrintTo(const AdvanceCase& param, std::ostream* out)
{
    *out << param.name;
}

class BdfAdvanceTest : public ::testing::TestWithParam<AdvanceCase> {};

// FreeType clamps a BDF's DWIDTH to 0 .. 65535; the import judges the line's own number.
TEST_P(BdfAdvanceTest, TheAdvanceIsJudgedAsTheSourceGivesIt)
{
    CraftedGlyph glyph{65, 4, 4, 0, 0, 7, {"####", "#..#", "#..#", "####"}, {}, false};
    CraftedGlyph judged = glyph;
    judged.Code = 66;
    judged.Advance = GetParam().advance;
    PlacementOptions placement;
    placement.Crop = GetParam().crop;
    const auto imported = importFont(textBytes(craftedBdf({glyph, judged}, 12, 4)), FontDocument{}, SourceOptions{}, placement);
    ASSERT_TRUE(imported) << imported.error().message;

    std::vector<std::string> refusals;
    for (const GlyphNote& note : imported->Notes)
        if (note.Kind == GlyphNoteKind::Refused)
            refusals.push_back(describeNote(note));
    if (GetParam().refusal) {
        EXPECT_EQ(refusals, std::vector<std::string>{"glyph 66 'B': " + *GetParam().refusal});
        EXPECT_EQ(imported->Font.glyph('B' - FirstCode).Width, 0) << "a refused glyph stays empty";
    } else {
        EXPECT_TRUE(refusals.empty()) << refusals.front();
        EXPECT_EQ(imported->Font.glyph('B' - FirstCode).Width, GetParam().width);
    }
    EXPECT_EQ(imported->Font.glyph('A' - FirstCode).Width, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Dwidth, BdfAdvanceTest,
    ::testing::Values(AdvanceCase{"Ordinary", 9, false, std::nullopt, 9}, AdvanceCase{"Zero", 0, false, std::nullopt, 0},
                      AdvanceCase{"Negative", -5, false, "an advance of -5 (below 0)", 0},
                      AdvanceCase{"NegativeIsNotCroppable", -5, true, "an advance of -5 (below 0)", 0},
                      AdvanceCase{"Largest", 255, false, std::nullopt, 255},
                      AdvanceCase{"AboveWhatFreeTypeKeeps", 70000, false, "an advance of 70000 (above 255)", 0},
                      AdvanceCase{"WhereFreeTypeStartsToClamp", 65520, false, "an advance of 65520 (above 255)", 0},
                      AdvanceCase{"AboveWhatFreeTypeKeepsCropped", 70000, true, std::nullopt, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BdfAdvancesTest, OnlyTheWantedGlyphsOwnDwidthLinesAreRead)
{
    const std::string text = "STARTFONT 2.1\nDWIDTH 3 0\nCHARS 5\n"
                             "STARTCHAR a\nENCODING 65\nDWIDTH -5 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
                             "STARTCHAR b\nENCODING 66\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
                             "STARTCHAR c\nENCODING -1 67\nDWIDTH 9 0\nENDCHAR\n"
                             "STARTCHAR d\nENCODING 68\nDWIDTH 70000 0\nENDCHAR\n"
                             "STARTCHAR e\nENCODING 69\nDWIDTH 4 0\nENDCHAR\nENDFONT\n";
    const auto advances = bdfAdvances(text, {65, 66, 67, 68});
    const std::map<unsigned long, long long> expected{{65, -5}, {68, 70000}};
    EXPECT_EQ(advances, expected);
}

} // namespace
