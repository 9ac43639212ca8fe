#include "ScratchFolder.h"

#include "fontfile/FontFile.h"

#include <sys/stat.h>

namespace {

class FontFileSaveTest : public ScratchFolderTest {};

class FontFileSaveSizeTest : public FontFileSaveTest, public ::testing::WithParamInterface<SizeCase> {};

// Sizes around the write chunk catch a lost or doubled last piece.
TEST_P(FontFileSaveSizeTest, WritesANewFileWhole)
{
    const Bytes content = patternBytes(GetParam().size, 5);
    QString why;

    ASSERT_TRUE(writeFontFileSafely(path("FONT.DAT"), content, &why)) << why.toStdString();

    EXPECT_EQ(snapshotTree(root()), (TreeSnapshot {{"FONT.DAT", fileEntry(0644, content)}}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontFileSaveSizeTest,
                         ::testing::Values(SizeCase {"Empty", 0}, SizeCase {"OneByte", 1},
                                           SizeCase {"FullHeightFont", 95 + 188 * 16},
                                           SizeCase {"OneChunk", 65536}, SizeCase {"OneChunkAndAByte", 65537},
                                           SizeCase {"OneMebibyteAndSome", (1u << 20) + 123}),
                         [](const auto& info) { return std::string(info.param.name); });

// A temporary file is private (0600); the saved font must get the mode any new file gets.
TEST_F(FontFileSaveTest, GivesANewFileTheModeTheUmaskAllows)
{
    const mode_t previous = ::umask(027);
    const bool saved = writeFontFileSafely(path("FONT.DAT"), patternBytes(95, 1));
    ::umask(previous);

    ASSERT_TRUE(saved);
    EXPECT_EQ(modeOf(path("FONT.DAT")), 0640u);
}

struct ModeCase {
    const char* name;
    mode_t mode;
};

void PrintTo(const ModeCase& param, std::ostream* out)
{
    *out << param.name;
}

class FontFileSaveModeTest : public FontFileSaveTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FontFileSaveModeTest, ReplacesAFileAndKeepsItsMode)
{
    const QString file = path("FONT.DAT");
    writeFile(file, patternBytes(95 + 188 * 8, 1));
    setMode(file, GetParam().mode);
    const Bytes content = patternBytes(95 + 188 * 12, 2);
    QString why;

    ASSERT_TRUE(writeFontFileSafely(file, content, &why)) << why.toStdString();

    EXPECT_EQ(snapshotTree(root()), (TreeSnapshot {{"FONT.DAT", fileEntry(GetParam().mode, content)}}));
}

INSTANTIATE_TEST_SUITE_P(Modes, FontFileSaveModeTest,
                         ::testing::Values(ModeCase {"GroupReadable", 0640}, ModeCase {"Executable", 0755},
                                           ModeCase {"OwnerOnly", 0600}),
                         [](const auto& info) { return std::string(info.param.name); });

// The link stays a link, and the temporary file goes beside the real file, not beside the link.
TEST_F(FontFileSaveTest, SavesThroughALinkIntoTheFileItPointsTo)
{
    makeFolder(path("fonts"));
    makeFolder(path("links"));
    writeFile(path("fonts/FONT.DAT"), patternBytes(95 + 188 * 8, 1));
    setMode(path("fonts/FONT.DAT"), 0640);
    makeLink(path("links/FONT.DAT"), QStringLiteral("../fonts/FONT.DAT"));
    TreeSnapshot expected = snapshotTree(root());
    const Bytes content = patternBytes(95 + 188 * 10, 2);
    QString why;

    ASSERT_TRUE(writeFontFileSafely(path("links/FONT.DAT"), content, &why)) << why.toStdString();

    expected["fonts/FONT.DAT"] = fileEntry(0640, content);
    EXPECT_EQ(snapshotTree(root()), expected);
}

TEST_F(FontFileSaveTest, CreatesTheFileThatADanglingLinkNames)
{
    makeLink(path("FONT.DAT"), QStringLiteral("NEW.DAT"));
    const Bytes content = patternBytes(95, 4);
    QString why;

    ASSERT_TRUE(writeFontFileSafely(path("FONT.DAT"), content, &why)) << why.toStdString();

    EXPECT_EQ(snapshotTree(root()),
              (TreeSnapshot {{"FONT.DAT", "link to NEW.DAT"}, {"NEW.DAT", fileEntry(0644, content)}}));
}

} // namespace
