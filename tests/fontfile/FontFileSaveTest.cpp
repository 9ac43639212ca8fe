/*
 * Checks that saveBytes puts the whole new content into the right file and disturbs nothing else.
 * Most tests arrange a scratch folder, take a snapshot of its tree, save, and compare a second
 * snapshot with the first after changing only the entries that the save may change. A leftover
 * temporary file, a replaced link or a lost attribute therefore fails the same comparison as wrong
 * content. The snapshot has to be taken after the arranging and before the save. The rows cover
 * sizes, modes, links, kept properties and long names.
 */
#include "ScratchFolder.h"

#include "FontFile.h"
#include "FileConditions.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

// The old font has 95 + 188 * 8 = 1599 bytes and the new one 2351, so content left at the old
// length cannot pass for the new.
const std::size_t OldSize = 95 + 188 * 8;
const std::size_t NewSize = 95 + 188 * 12;

class FontFileSaveTest : public ScratchFolderTest {};

class FontFileSaveSizeTest : public FontFileSaveTest, public ::testing::WithParamInterface<SizeCase> {};

// Sizes around the write chunk catch a lost or doubled last piece.
TEST_P(FontFileSaveSizeTest, WritesANewFileWhole)
{
    const Bytes content = patternBytes(GetParam().size, 5);
    QString why;

    ASSERT_TRUE(saveBytes(path("FONT.DAT"), content, &why)) << why.toStdString();

    // The expected tree has this single entry, so a temporary file left beside the font fails the
    // test too.
    EXPECT_EQ(snapshotTree(root()), (TreeSnapshot {{"FONT.DAT", fileEntry(0644, content)}}));
}

// 65536 fills one chunk exactly and 65537 leaves a single byte for a second. The last size is
// sixteen chunks and 123 bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, FontFileSaveSizeTest,
                         ::testing::Values(SizeCase {"Empty", 0}, SizeCase {"OneByte", 1},
                                           SizeCase {"FullHeightFont", 95 + 188 * 16},
                                           SizeCase {"OneChunk", 65536}, SizeCase {"OneChunkAndAByte", 65537},
                                           SizeCase {"OneMebibyteAndSome", (1u << 20) + 123}),
                         [](const auto& info) { return std::string(info.param.name); });

// A temporary file is private (0600); the saved font must get the mode any new file gets.
TEST_F(FontFileSaveTest, GivesANewFileTheModeTheUmaskAllows)
{
    // The umask belongs to the whole process. It is put back before the assertion, because a
    // failing ASSERT_TRUE returns at once and would leave 027 in force for the tests that follow.
    const mode_t previous = ::umask(027);
    const bool saved = saveBytes(path("FONT.DAT"), patternBytes(95, 1));
    ::umask(previous);

    ASSERT_TRUE(saved);
    // A new file asks for 0666, and the umask 027 takes away write for the group and everything
    // for others: 0640.
    EXPECT_EQ(modeOf(path("FONT.DAT")), 0640u);
}

struct ModeCase {
    const char* name;
    mode_t mode;
    // Null means that anybody can try the mode. Otherwise the text is the reason shown when the
    // test skips for a user other than root.
    const char* notForAnOrdinaryOwner = nullptr;  // why an ordinary owner cannot try this mode
};

void PrintTo(const ModeCase& param, std::ostream* out)
{
    *out << param.name;
}

constexpr const char* ReadOnlyToItsOwner = "to an ordinary owner this mode makes the file read-only";

class FontFileSaveModeTest : public FontFileSaveTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FontFileSaveModeTest, ReplacesAFileAndKeepsItsMode)
{
    if (GetParam().notForAnOrdinaryOwner && ::geteuid() != 0)
        GTEST_SKIP() << GetParam().notForAnOrdinaryOwner;
    const QString file = path("FONT.DAT");
    writeWholeFile(file, patternBytes(OldSize, 1));
    // Set after the content is written, because a mode such as 0460 would refuse that write to an
    // ordinary owner.
    setMode(file, GetParam().mode);
    const Bytes content = patternBytes(NewSize, 2);
    QString why;

    ASSERT_TRUE(saveBytes(file, content, &why)) << why.toStdString();

    EXPECT_EQ(snapshotTree(root()), (TreeSnapshot {{"FONT.DAT", fileEntry(GetParam().mode, content)}}));
}

// 0460 and 0002 give the owner no write bit but give one to somebody else, and the save must go
// through; the fault tests expect a refusal for 0444, where nobody has one. The set-user-id and
// set-group-id rows matter because writing to a file or changing its owner can clear those bits,
// so a save has to set the mode after such steps.
INSTANTIATE_TEST_SUITE_P(Modes, FontFileSaveModeTest,
                         ::testing::Values(ModeCase {"GroupReadable", 0640}, ModeCase {"Executable", 0755},
                                           ModeCase {"OwnerOnly", 0600},
                                           ModeCase {"OwnerMayNotWriteButGroupMay", 0460, ReadOnlyToItsOwner},
                                           ModeCase {"OwnerMayOnlyWrite", 0200, "an ordinary owner cannot read it back"},
                                           ModeCase {"OnlyOthersMayWrite", 0002, ReadOnlyToItsOwner},
                                           ModeCase {"SetUserId", 04755}, ModeCase {"SetGroupId", 02755},
                                           ModeCase {"Sticky", 01644}),
                         [](const auto& info) { return std::string(info.param.name); });

// A layout of folders and links, the path a save and a load are given, and the real file behind
// it, relative to the scratch folder.
struct LinkCase {
    const char* name;
    std::function<void(FontFileSaveTest&)> arrange;
    const char* savedPath;
    // Also the key into the snapshot, so it has to be the path without any link in it.
    const char* realFile;
};

void PrintTo(const LinkCase& param, std::ostream* out)
{
    *out << param.name;
}

class FontFileSaveLinkTest : public FontFileSaveTest, public ::testing::WithParamInterface<LinkCase> {};

// The links stay as they are, and the file replaced is the one a load of the same path reads: a
// link's relative target counts from the real folder that holds the link, as the system counts.
TEST_P(FontFileSaveLinkTest, SavesIntoTheFileALoadOfThePathReads)
{
    GetParam().arrange(*this);
    TreeSnapshot expected = snapshotTree(root());
    const Bytes content = patternBytes(NewSize, 2);
    // The dots in a path must reach the save as they are. Shortening fonts/../v2.DAT as text gives
    // v2.DAT, while the system, which follows fonts first, arrives at store/v2.DAT.
    const QString saved = path(QString::fromUtf8(GetParam().savedPath));
    QString why;

    ASSERT_TRUE(saveBytes(saved, content, &why)) << why.toStdString();

    // Where the link dangles, the snapshot has no such file yet, and the lookup adds an entry
    // whose type is empty. That is how the next statement tells a file to be created from one to
    // be replaced.
    auto& real = expected[GetParam().realFile];
    // A created file is expected with mode 0644. A replaced one keeps its type, mode, owner,
    // group, link count and attributes, and only its content differs.
    real = real.type.empty() ? fileEntry(0644, content) : EntrySnapshot {real.type, real.mode, real.owner, real.group,
                                                                         real.links, contentOf(content), real.attributes};
    // This covers the links and the decoy files as well: each must be exactly as it was arranged.
    EXPECT_EQ(snapshotTree(root()), expected);
    EXPECT_EQ(loadBytes(saved), content);
}

void oldFontAt(FontFileSaveTest& test, const char* relative, mode_t mode = 0644)
{
    writeWholeFile(test.path(relative), patternBytes(OldSize, 1));
    setMode(test.path(relative), mode);
}

// fonts leads to store/inner; a file of the same name beside fonts is what a wrong reading of the
// relative links would replace or create.
void linkedFolder(FontFileSaveTest& test)
{
    makeFolder(test.path("store"));
    makeFolder(test.path("store/inner"));
    // From here on the parent of fonts is store, not the scratch folder. A link ../v2.DAT inside
    // it means store/v2.DAT, while counting from the name fonts would give v2.DAT.
    makeLink(test.path("fonts"), QStringLiteral("store/inner"));
}

INSTANTIATE_TEST_SUITE_P(
    Links, FontFileSaveLinkTest,
    ::testing::Values(
        // The temporary file goes beside the real file, not beside the link.
        LinkCase {"LinkIntoAnotherFolder",
                  [](FontFileSaveTest& test) {
                      makeFolder(test.path("fonts"));
                      makeFolder(test.path("links"));
                      // Mode 0640 differs from the 0644 of a new file, so a save that forgot to
                      // carry the mode over would show.
                      oldFontAt(test, "fonts/FONT.DAT", 0640);
                      makeLink(test.path("links/FONT.DAT"), QStringLiteral("../fonts/FONT.DAT"));
                  },
                  "links/FONT.DAT", "fonts/FONT.DAT"},
        LinkCase {"DanglingLinkNamesTheFileToCreate",
                  [](FontFileSaveTest& test) { makeLink(test.path("FONT.DAT"), QStringLiteral("NEW.DAT")); },
                  "FONT.DAT", "NEW.DAT"},
        LinkCase {"RelativeLinkInAFolderReachedThroughALink",
                  [](FontFileSaveTest& test) {
                      linkedFolder(test);
                      oldFontAt(test, "store/v2.DAT");
                      // The decoy: this is the file that a reading of ../v2.DAT from fonts would
                      // hit.
                      oldFontAt(test, "v2.DAT");
                      makeLink(test.path("store/inner/CUR.DAT"), QStringLiteral("../v2.DAT"));
                  },
                  "fonts/CUR.DAT", "store/v2.DAT"},
        LinkCase {"ChainOfRelativeLinksThroughLinkedFolders",
                  [](FontFileSaveTest& test) {
                      // The way to the real file: fonts/CUR.DAT is store/inner/CUR.DAT, whose
                      // target ../next/NEXT.DAT is store/next/NEXT.DAT. There store/next leads to
                      // other/deep, and NEXT.DAT in that folder points to ../REAL.DAT, which is
                      // other/REAL.DAT.
                      linkedFolder(test);
                      makeFolder(test.path("other"));
                      makeFolder(test.path("other/deep"));
                      makeLink(test.path("store/next"), QStringLiteral("../other/deep"));
                      makeLink(test.path("store/inner/CUR.DAT"), QStringLiteral("../next/NEXT.DAT"));
                      makeLink(test.path("other/deep/NEXT.DAT"), QStringLiteral("../REAL.DAT"));
                      oldFontAt(test, "other/REAL.DAT");
                      // Two decoys, one for each step that can go wrong: next/NEXT.DAT is found by
                      // counting the first link from fonts, and store/REAL.DAT by counting the
                      // last one from store/next.
                      makeFolder(test.path("next"));
                      oldFontAt(test, "next/NEXT.DAT");
                      oldFontAt(test, "store/REAL.DAT");
                  },
                  "fonts/CUR.DAT", "other/REAL.DAT"},
        LinkCase {"AbsoluteLinkInAFolderReachedThroughALink",
                  [](FontFileSaveTest& test) {
                      linkedFolder(test);
                      oldFontAt(test, "REAL.DAT");
                      // An absolute target stands by itself; putting the folder of the link in
                      // front of it would lead nowhere.
                      makeLink(test.path("store/inner/CUR.DAT"), test.path("REAL.DAT"));
                  },
                  "fonts/CUR.DAT", "REAL.DAT"},
        LinkCase {"DanglingLinkInAFolderReachedThroughALink",
                  [](FontFileSaveTest& test) {
                      linkedFolder(test);
                      // Both folders called made exist, so a wrong reading would succeed in
                      // creating made/NEW.DAT, and the snapshot would show it in the wrong place.
                      makeFolder(test.path("store/made"));
                      makeFolder(test.path("made"));
                      makeLink(test.path("store/inner/NEW.DAT"), QStringLiteral("../made/NEW.DAT"));
                  },
                  "fonts/NEW.DAT", "store/made/NEW.DAT"},
        // The parent of a linked folder is the parent of its real folder.
        LinkCase {"ParentOfALinkedFolder",
                  [](FontFileSaveTest& test) {
                      linkedFolder(test);
                      oldFontAt(test, "store/v2.DAT");
                      oldFontAt(test, "v2.DAT");
                  },
                  "fonts/../v2.DAT", "store/v2.DAT"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the old file has besides its bytes, and the names that must show the new content.
struct KeepCase {
    const char* name;
    std::function<void(FontFileSaveTest&, const QString& file)> arrange;
    // Keys into the snapshot, one for each hard link to the font. A name left out here is expected
    // to keep its old content.
    std::vector<const char*> namesOfTheFile;
    // When set, the save runs as the user nobody, so the row must also open the scratch folder to
    // that user, which giveToNobody does.
    bool asNobody = false;
};

void PrintTo(const KeepCase& param, std::ostream* out)
{
    *out << param.name;
}

class FontFileSaveKeepTest : public FontFileSaveTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(FontFileSaveKeepTest, ReplacesTheContentAndKeepsEverythingElse)
{
    const QString file = path("shared/FONT.DAT");
    makeFolder(path("shared"));
    writeWholeFile(file, patternBytes(OldSize, 1));
    // The font already exists at this point, so a row only changes its properties or adds names to
    // it.
    GetParam().arrange(*this, file);
    if (IsSkipped())
        return;
    // Taken after the row has run, so the owner, mode, link count and attributes it set are part
    // of what must survive.
    TreeSnapshot expected = snapshotTree(root());
    const Bytes content = patternBytes(NewSize, 2);

    // The save runs in a child process because a row may need it to run as another user, which
    // this process could not undo so simply. No file size limit applies. A string in the outcome
    // is a reason to skip, not a failed save.
    const auto outcome = runInChild(ChildConditions {GetParam().asNobody, std::nullopt}, [&](QString* why) {
        return saveBytes(file, content, why);
    });
    if (const auto* skip = std::get_if<std::string>(&outcome))
        GTEST_SKIP() << *skip;
    ASSERT_TRUE(std::get<ChildOutcome>(outcome).result) << std::get<ChildOutcome>(outcome).why.toStdString();

    // With a second hard link both names must show the new content, and their link counts must
    // still match the snapshot; a rename over one name would break both.
    for (const char* name : GetParam().namesOfTheFile)
        expected[name].content = contentOf(content);
    EXPECT_EQ(snapshotTree(root()), expected);
}

// Only zero or not zero counts in owner: 0 leaves the file with root, and any other value gives it
// to nobody. The group becomes nogroup either way.
void giveToNobody(FontFileSaveTest& test, const QString& file, uid_t owner)
{
    const passwd* nobody = ::getpwnam("nobody");
    const group* nogroup = ::getgrnam("nogroup");
    if (!nobody || !nogroup)
        GTEST_SKIP() << "there is no user nobody or group nogroup";
    // A skip here returns from this function only. The rest of the calling row still runs, and the
    // test body then stops at its IsSkipped check.
    if (const auto reason = setOwner(file, owner == 0 ? 0 : nobody->pw_uid, nogroup->gr_gid))
        GTEST_SKIP() << *reason;
    test.openToNobody();
    // Lets nobody create files in the folder, so that the folder's mode is not what stands in the
    // way of a temporary file.
    setMode(test.path("shared"), 0777);
}

void skipIf(const std::optional<std::string>& reason)
{
    // GTEST_SKIP returns from the function it stands in, which is this one. The caller goes on to
    // its next statement, and the test body finds the skip afterwards.
    if (reason)
        GTEST_SKIP() << *reason;
}

INSTANTIATE_TEST_SUITE_P(
    Keeps, FontFileSaveKeepTest,
    ::testing::Values(
        // As root: a user's font saved by root stays the user's.
        KeepCase {"OwnerAndGroupOfAnotherUser",
                  [](FontFileSaveTest& test, const QString& file) { giveToNobody(test, file, 1); },
                  {"shared/FONT.DAT"}},
        KeepCase {"ExtendedAttribute",
                  [](FontFileSaveTest&, const QString& file) {
                      skipIf(setAttribute(file, "user.dravik.note", "kept"));
                  },
                  {"shared/FONT.DAT"}},
        KeepCase {"AccessControlList",
                  [](FontFileSaveTest&, const QString& file) {
                      skipIf(setAcl(file, QStringLiteral("u:nobody:rw,g:nogroup:r")));
                  },
                  {"shared/FONT.DAT"}},
        // A new file in the folder would get an ACL from the folder's default that the old one lacks.
        KeepCase {"NoAclFromTheFolderDefault",
                  [](FontFileSaveTest& test, const QString&) {
                      // The font was written before the folder got this default, so it has no ACL
                      // from it, while a file created from now on would inherit one.
                      skipIf(setAcl(test.path("shared"), QStringLiteral("u:nobody:r"), true));
                  },
                  {"shared/FONT.DAT"}},
        // Renaming would leave the other name with the old font.
        KeepCase {"SecondHardLink",
                  [](FontFileSaveTest& test, const QString& file) { makeHardLink(file, test.path("shared/OTHER.DAT")); },
                  {"shared/FONT.DAT", "shared/OTHER.DAT"}},
        KeepCase {"HardLinkInAnotherFolderWithAttributes",
                  [](FontFileSaveTest& test, const QString& file) {
                      makeFolder(test.path("backup"));
                      makeHardLink(file, test.path("backup/FONT.DAT"));
                      // Attributes and mode belong to the file and not to a name, so the snapshot
                      // has them under both names, and both entries must keep them.
                      skipIf(setAttribute(file, "user.dravik.note", "kept"));
                      setMode(file, 0640);
                  },
                  {"shared/FONT.DAT", "backup/FONT.DAT"}},
        // An ordinary user may write root's file through its group but cannot make a new file
        // root's, so the file is rewritten in place.
        KeepCase {"FileOfRootWrittenThroughItsGroup",
                  [](FontFileSaveTest& test, const QString& file) {
                      // With 0664 the group may write, and the next call makes that group nogroup
                      // while root stays the owner.
                      setMode(file, 0664);
                      giveToNobody(test, file, 0);
                  },
                  {"shared/FONT.DAT"}, true},
        KeepCase {"SetUserIdKeptByItsOwner",
                  [](FontFileSaveTest& test, const QString& file) {
                      giveToNobody(test, file, 1);
                      // Set after the change of owner, because that change can clear the
                      // set-user-id bit.
                      setMode(file, 04644);
                  },
                  {"shared/FONT.DAT"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every name and path that can be made can be replaced: the temporary name is short and hidden.
struct LongNameCase {
    const char* name;
    // Returns the path to save to and makes the folders it needs, but not the file, since the
    // first save has to create it.
    std::function<QString(FontFileSaveTest&)> target;
};

void PrintTo(const LongNameCase& param, std::ostream* out)
{
    *out << param.name;
}

class FontFileSaveLongNameTest : public FontFileSaveTest, public ::testing::WithParamInterface<LongNameCase> {};

TEST_P(FontFileSaveLongNameTest, CreatesAndReplacesTheFile)
{
    const QString file = GetParam().target(*this);
    const Bytes first = patternBytes(OldSize, 1);
    const Bytes second = patternBytes(NewSize, 2);
    QString why;

    ASSERT_TRUE(saveBytes(file, first, &why)) << why.toStdString();
    // Taken between the two saves, so the second one may change nothing but the content.
    TreeSnapshot expected = snapshotTree(root());
    ASSERT_TRUE(saveBytes(file, second, &why)) << why.toStdString();

    // Cuts the scratch folder and the slash after it from the path, which leaves the key the
    // snapshot uses: with a root of /tmp/x, the path /tmp/x/A.DAT becomes A.DAT.
    expected[file.mid(root().size() + 1).toStdString()].content = contentOf(second);
    EXPECT_EQ(snapshotTree(root()), expected);
}

// Folders of 200 bytes down to where only the name is left to reach PATH_MAX - 1 bytes.
QString pathOfLength(FontFileSaveTest& test, int length, const QString& name)
{
    // Each round adds a slash and 200 letters, 201 bytes, as long as room stays for another slash
    // and the name. The folder is measured in encoded bytes but the name in characters, so the
    // name has to be plain ASCII.
    QString folder = test.root();
    while (QFile::encodeName(folder).size() + 1 + 201 + name.size() < length) {
        folder += QLatin1Char('/') + QString(200, QLatin1Char('d'));
        makeFolder(folder);
    }
    // What is left for one last folder, less its own slash and the one before the name. For a
    // length of 4095, a root of 20 bytes and A.DAT, twenty rounds reach 4040 bytes, and 4095 -
    // 4040 - 1 - 5 - 1 leaves 48 letters; 4040 + 1 + 48 + 1 + 5 is 4095 again.
    const int rest = length - int(QFile::encodeName(folder).size()) - 1 - int(name.size()) - 1;
    if (rest > 0) {
        folder += QLatin1Char('/') + QString(rest, QLatin1Char('e'));
        makeFolder(folder);
    }
    return folder + QLatin1Char('/') + name;
}

// A name may have 255 bytes, so 251 letters and .DAT leave no room for a suffix, and a temporary
// name built by adding to the old one could not be created. PATH_MAX counts the closing null byte,
// hence PATH_MAX - 1 for the longest path. Beside A.DAT at that length, a file with a name of more
// than five bytes has a full path over the limit.
INSTANTIATE_TEST_SUITE_P(
    Names, FontFileSaveLongNameTest,
    ::testing::Values(
        LongNameCase {"NameOf255Bytes",
                      [](FontFileSaveTest& test) { return test.path(QString(251, QLatin1Char('N')) + ".DAT"); }},
        // 123 letters of two bytes each.
        LongNameCase {"CyrillicNameOf250Bytes",
                      [](FontFileSaveTest& test) { return test.path(QString(123, QChar(0x0428)) + ".DAT"); }},
        LongNameCase {"ShortNameAtTheEndOfTheLongestPath",
                      [](FontFileSaveTest& test) { return pathOfLength(test, PATH_MAX - 1, QStringLiteral("A.DAT")); }},
        LongNameCase {"LongNameAtTheEndOfTheLongestPath",
                      [](FontFileSaveTest& test) {
                          // Here the name takes 244 of the bytes, so a shorter temporary name in
                          // the same folder stays within the limit even as a full path.
                          return pathOfLength(test, PATH_MAX - 1, QString(240, QLatin1Char('L')) + ".DAT");
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
