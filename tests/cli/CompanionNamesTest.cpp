// A name on the command line is its bytes, whatever they encode: the file checked, read and
// written is the one the bytes name, and no other.

#include "CompanionFixture.h"

namespace {

// y\xff.DAT is no UTF-8; a conversion would make it y\uFFFD.DAT, whose UTF-8 is these bytes.
const std::string ByteName = "y\xff.DAT";
const std::string ReplacedName = "y\xef\xbf\xbd.DAT";
const std::string ByteNameInShell = "\"$(printf 'y\\377.DAT')\"";

TEST_F(CompanionTest, AnOutputNameIsWrittenAsItsBytesAndOnlyReplacedWithForce)
{
    write("A.DAT", writeFont(gameLikeFont(8, 10)));
    write("B.DAT", writeFont(gameLikeFont(12, 20)));
    write(ReplacedName, {1, 2, 3});

    const ProgramRun first = runInShell("\"$0\" import A.DAT -o " + ByteNameInShell);
    ASSERT_EQ(first.ExitCode, 0) << first.Stderr;
    EXPECT_EQ(readGameFont(ByteName), readGameFont("A.DAT"));
    EXPECT_EQ(read(ReplacedName), (Bytes{1, 2, 3}));

    const ProgramRun again = runInShell("\"$0\" import B.DAT -o " + ByteNameInShell);
    EXPECT_EQ(again.ExitCode, 1);
    expectOneLineAbout(again, ByteName, "already exists; give --force to replace it");
    EXPECT_EQ(readGameFont(ByteName), readGameFont("A.DAT"));

    const ProgramRun forced = runInShell("\"$0\" import B.DAT --force -o " + ByteNameInShell);
    ASSERT_EQ(forced.ExitCode, 0) << forced.Stderr;
    EXPECT_EQ(readGameFont(ByteName), readGameFont("B.DAT"));
    EXPECT_EQ(read(ReplacedName), (Bytes{1, 2, 3}));
}

TEST_F(CompanionTest, AnInputNameIsReadAsItsBytes)
{
    write("bad\xffname.DAT", writeFont(gameLikeFont(8, 0)));

    const ProgramRun info = runInShell("\"$0\" info \"$(printf 'bad\\377name.DAT')\"");

    EXPECT_EQ(info.ExitCode, 0) << info.Stderr;
    EXPECT_EQ(info.Stderr, "");
    EXPECT_NE(info.Stdout.find("bad\xffname.DAT"), std::string::npos) << info.Stdout;
}

} // namespace
