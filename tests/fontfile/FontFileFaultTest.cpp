#include "ScratchFolder.h"

#include "FontFile.h"
#include "FileConditions.h"

#include <grp.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>

namespace {

const std::size_t FontSize = 95 + 188 * 16;

class FontFileFaultTest;

// What a case leaves for the save: the target, the document, and the conditions it runs under.
struct FaultSetup {
    QString target;
    Bytes document = patternBytes(FontSize, 2);
    ChildConditions conditions;
};

struct FaultCase {
    const char* name;
    const char* reason;  // part of why, naming the step that has to catch the fault
    std::function<void(FontFileFaultTest&, FaultSetup&)> arrange;
};

void PrintTo(const FaultCase& fault, std::ostream* out)
{
    *out << fault.name;
}

class FontFileFaultTest : public ScratchFolderTest, public ::testing::WithParamInterface<FaultCase> {
public:
    QString oldFont(const QString& relative, mode_t mode = 0644, std::size_t size = FontSize)
    {
        writeWholeFile(path(relative), patternBytes(size, 1));
        setMode(path(relative), mode);
        return path(relative);
    }

    void mountSmallDisk(const QString& relative)
    {
        makeFolder(path(relative));
        if (const auto reason = mountSmallTmpfs(path(relative), 64))
            GTEST_SKIP() << *reason;
        atTearDown([folder = path(relative)] { unmount(folder); });
    }

    void lockFolder(const QString& relative)
    {
        setMode(path(relative), 0555);
        atTearDown([folder = path(relative)] { setMode(folder, 0755); });
    }

    // A file of root's group nogroup that its group may write: nobody's through that group only.
    void makeFileOfRootInASharedFolder(mode_t mode, QString* file)
    {
        openToNobody();
        makeFolder(path("shared"));
        setMode(path("shared"), 0777);
        *file = oldFont("shared/FONT.DAT", mode);
        const group* nogroup = ::getgrnam("nogroup");
        if (!nogroup)
            GTEST_SKIP() << "there is no group nogroup";
        if (const auto reason = setOwner(*file, 0, nogroup->gr_gid))
            GTEST_SKIP() << *reason;
    }
};

// The save runs as the program runs it: in a process that ignores SIGXFSZ only because the
// program's own start said so, under the case's conditions.
TEST_P(FontFileFaultTest, RefusesAndLeavesEverythingAsItWas)
{
    FaultSetup setup;
    GetParam().arrange(*this, setup);
    if (IsSkipped())
        return;
    const TreeSnapshot before = snapshotTree(root());

    const auto outcome = runInChild(setup.conditions, [&setup](QString* reason) {
        ignoreFileSizeSignal();
        return saveBytes(setup.target, setup.document, reason);
    });
    if (const auto* skip = std::get_if<std::string>(&outcome))
        GTEST_SKIP() << *skip;
    const ChildOutcome& save = std::get<ChildOutcome>(outcome);

    EXPECT_EQ(save.signal, 0) << "the save was ended by " << strsignal(save.signal);
    EXPECT_FALSE(save.result);
    EXPECT_TRUE(save.why.contains(QLatin1String(GetParam().reason))) << save.why.toStdString();
    EXPECT_EQ(snapshotTree(root()), before);
}

const FaultCase faultCases[] = {
    // The disk has 60 KiB free: one chunk, cut short without an error, then no room at all.
    {"FullDiskDocumentLargerThanFreeSpace", "No space left on device",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         test.mountSmallDisk("disk");
         if (test.IsSkipped())
             return;
         setup.target = test.oldFont("disk/FONT.DAT");
         setup.document = patternBytes(64 * 1024, 2);
     }},
    {"FullDiskSmallDocument", "No space left on device",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         test.mountSmallDisk("disk");
         if (test.IsSkipped())
             return;
         setup.target = test.oldFont("disk/FONT.DAT");
         fillFileSystem(test.path("disk/filler"));
     }},
    {"SizeLimitBelowSmallDocument", "File too large",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         setup.conditions.fileSizeLimit = 1000;
     }},
    // Only the last chunk is cut short, without an error of its own.
    {"SizeLimitInTheLastChunk", "File too large",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         setup.document = patternBytes(1 << 20, 2);
         setup.conditions.fileSizeLimit = (1 << 20) - 1000;
     }},
    {"SizeLimitAtAChunkBoundary", "File too large",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         setup.document = patternBytes(1 << 20, 2);
         setup.conditions.fileSizeLimit = 2 * 64 * 1024;
     }},
    // Whole chunks fit; only the one byte left over is beyond the limit.
    {"SizeLimitOneByteShort", "File too large",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         setup.document = patternBytes(65536 + 1, 2);
         setup.conditions.fileSizeLimit = 65536;
     }},
    {"ImmutableFile", "cannot replace",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         if (const auto reason = setImmutable(setup.target, true))
             GTEST_SKIP() << *reason;
         test.atTearDown([file = setup.target] { setImmutable(file, false); });
     }},
    // Root may write anything; the mode still says read-only.
    {"ReadOnlyFile", "cannot replace",
     [](FontFileFaultTest& test, FaultSetup& setup) { setup.target = test.oldFont("FONT.DAT", 0444); }},
    {"FileOfAnotherUserInASharedFolder", "cannot replace",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         test.openToNobody();
         makeFolder(test.path("shared"));
         setMode(test.path("shared"), 0777);
         setup.target = test.oldFont("shared/FONT.DAT");
         setup.conditions.asNobody = true;
     }},
    {"FolderOfAnotherUser", "cannot write to folder",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         test.openToNobody();
         setup.target = test.path("FONT.DAT");
         setup.conditions.asNobody = true;
     }},
    {"ReadOnlyFolderNewFile", "cannot write to folder",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         makeFolder(test.path("fonts"));
         test.lockFolder("fonts");
         setup.target = test.path("fonts/FONT.DAT");
     }},
    {"ReadOnlyFolderExistingFile", "cannot write to folder",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         makeFolder(test.path("fonts"));
         setup.target = test.oldFont("fonts/FONT.DAT");
         test.lockFolder("fonts");
     }},
    {"MissingFolder", "/absent does not exist",
     [](FontFileFaultTest& test, FaultSetup& setup) { setup.target = test.path("absent/FONT.DAT"); }},
    // The folder to make is the outermost one missing.
    {"MissingFolderTwoDeep", "/absent does not exist",
     [](FontFileFaultTest& test, FaultSetup& setup) { setup.target = test.path("absent/deeper/FONT.DAT"); }},
    {"MissingFolderWrittenAsAFolder", "/absent does not exist",
     [](FontFileFaultTest& test, FaultSetup& setup) { setup.target = test.path("absent/"); }},
    {"TargetIsAFolder", "is a folder",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         makeFolder(test.path("FONT.DAT"));
         test.oldFont("FONT.DAT/inside.dat");
         setup.target = test.path("FONT.DAT");
     }},
    {"LinkToAReadOnlyFile", "cannot replace",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         makeFolder(test.path("fonts"));
         test.oldFont("fonts/FONT.DAT", 0444);
         makeLink(test.path("FONT.DAT"), QStringLiteral("fonts/FONT.DAT"));
         setup.target = test.path("FONT.DAT");
     }},
    // Following the loop to its end would replace the link itself with a plain file.
    {"LinkLoop", "too many levels of symbolic links",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         makeLink(test.path("FONT.DAT"), QStringLiteral("OTHER.DAT"));
         makeLink(test.path("OTHER.DAT"), QStringLiteral("FONT.DAT"));
         setup.target = test.path("FONT.DAT");
     }},
    {"DanglingLinkIntoAMissingFolder", "/absent does not exist",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         makeLink(test.path("FONT.DAT"), QStringLiteral("absent/NEW.DAT"));
         setup.target = test.path("FONT.DAT");
     }},
    // Only a regular file is a font file; replacing anything else would destroy it.
    {"Fifo", "is not a regular file",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         makeFifo(test.path("FONT.DAT"));
         setup.target = test.path("FONT.DAT");
     }},
    {"LinkToAFifoInAnotherFolder", "is not a regular file",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         makeFolder(test.path("pipes"));
         makeFifo(test.path("pipes/FONT.DAT"));
         makeLink(test.path("FONT.DAT"), QStringLiteral("pipes/FONT.DAT"));
         setup.target = test.path("FONT.DAT");
     }},
    {"Socket", "is not a regular file",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         makeSocket(test.path("FONT.DAT"));
         setup.target = test.path("FONT.DAT");
     }},
    {"CharacterDevice", "is not a regular file",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         if (const auto reason = makeCharacterDevice(test.path("FONT.DAT"), 1, 3))
             GTEST_SKIP() << *reason;
         setup.target = test.path("FONT.DAT");
     }},
    // A file with two names is rewritten in place, with a record of the old and the new content
    // beside it first: a record beyond the limit is refused before the file is touched.
    {"HardLinkedFileWhoseRecordIsOverTheSizeLimit", "could not keep a record",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         makeHardLink(setup.target, test.path("OTHER.DAT"));
         setup.document = patternBytes(1 << 20, 2);
         setup.conditions.fileSizeLimit = 100000;
     }},
    // Room for the record, not for the longer font: the write fails, and the old content comes
    // back from the record, which then goes.
    {"HardLinkedFileOnAFullDisk", "the old content is back",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         test.mountSmallDisk("disk");
         if (test.IsSkipped())
             return;
         setup.target = test.oldFont("disk/FONT.DAT", 0644, 8000);
         makeHardLink(setup.target, test.path("disk/OTHER.DAT"));
         writeWholeFile(test.path("disk/filler"), patternBytes(28 * 1024, 3));
         setup.document = patternBytes(16000, 2);
     }},
    {"HardLinkedFileLargerThanTheSizeLimit", "could not keep a record",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         makeHardLink(setup.target, test.path("OTHER.DAT"));
         setup.conditions.fileSizeLimit = 2000;
     }},
    // A new file could not be given root as its owner, and nobody cannot read the old one to keep
    // a copy, so the file cannot be saved without losing something.
    {"GroupWriteOnlyFileOfAnotherUser", "in place: cannot open",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         test.makeFileOfRootInASharedFolder(0620, &setup.target);
         setup.conditions.asNobody = true;
     }},
};

INSTANTIATE_TEST_SUITE_P(Faults, FontFileFaultTest, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
