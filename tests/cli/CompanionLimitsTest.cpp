// What the companion writes, a load reads back: no font file larger than a load reads, and the
// text form of the largest font a load reads is accepted back by import.

#include "CompanionFixture.h"

#include "TextForm.h"

#include <ostream>

namespace {

TEST_F(CompanionTest, AnImportIntoTheLargestFontThatWouldGrowIsRefusedNamingTheLimit)
{
    const Bytes largest = writeFont(gameLikeFont(8, MaxFontFileSize - fontSizeWithoutTrailer(8)));
    ASSERT_EQ(largest.size(), MaxFontFileSize);
    write("LARGEST.DAT", largest);
    write("OUT.DAT", {1, 2, 3});

    // One row more than the font it starts from.
    const ProgramRun result = run({"import", "LARGEST.DAT", "--into", "LARGEST.DAT", "--height", "9", "-o", "OUT.DAT", "--force"});

    EXPECT_EQ(result.ExitCode, 1);
    expectOneLineAbout(result, "OUT.DAT", "cannot be written: the font would take 16777404 bytes, larger than 16 MiB");
    EXPECT_EQ(read("OUT.DAT"), (Bytes{1, 2, 3}));
    EXPECT_EQ(read("LARGEST.DAT"), largest);
}

struct LargestCase {
    const char* name;
    int height;
};

void PrintTo(const LargestCase& param, std::ostream* out)
{
    *out << param.name;
}

class CompanionLargestTextFormTest : public CompanionTest, public ::testing::WithParamInterface<LargestCase> {};

// The trailer takes two digits a byte in the text, so the text of a font near the limit is far
// larger than the limit of a font file.
TEST_P(CompanionLargestTextFormTest, ComesBackThroughImportByteForByte)
{
    const int height = GetParam().height;
    const Bytes largest = writeFont(gameLikeFont(height, MaxFontFileSize - fontSizeWithoutTrailer(height)));
    ASSERT_EQ(largest.size(), MaxFontFileSize);
    write("LARGEST.DAT", largest);

    const ProgramRun exported = run({"export", "LARGEST.DAT", "-o", "largest.txt"});
    ASSERT_EQ(exported.ExitCode, 0) << exported.Stderr;
    const std::size_t textSize = read("largest.txt").size();
    EXPECT_GT(textSize, 2 * MaxFontFileSize);
    EXPECT_LE(textSize, MaxTextFormSize);
    const ProgramRun imported = run({"import", "largest.txt", "-o", "BACK.DAT"});
    ASSERT_EQ(imported.ExitCode, 0) << imported.Stderr;

    EXPECT_TRUE(read("BACK.DAT") == largest);
}

INSTANTIATE_TEST_SUITE_P(Heights, CompanionLargestTextFormTest,
                         ::testing::Values(LargestCase{"NoRows", 0}, LargestCase{"SixteenRows", 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompanionTest, ASourceLargerThanTheLargestTextFormIsRefusedNamingTheLimit)
{
    write("HUGE.txt", Bytes(MaxTextFormSize + 1, '#'));

    const ProgramRun result = run({"import", "HUGE.txt", "-o", "OUT.DAT"});

    EXPECT_EQ(result.ExitCode, 1);
    expectOneLineAbout(result, "HUGE.txt", "larger than 34 MiB");
    EXPECT_FALSE(exists("OUT.DAT"));
}

} // namespace
