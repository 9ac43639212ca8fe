#include "FileConditions.h"
#include "ScratchFolder.h"

#include "fontfile/FontFile.h"

#include <memory>

namespace {

const std::size_t FontSize = 95 + 188 * 16;

class FontFileFaultTest;

// What a case leaves for the save: the target, the document, and what must hold while it runs.
struct FaultSetup {
    QString target;
    Bytes document = patternBytes(FontSize, 2);
    std::unique_ptr<ScopedFileSizeLimit> limitDuringSave;
    bool asNobody = false;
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
    QString oldFont(const QString& relative, mode_t mode = 0644)
    {
        writeFile(path(relative), patternBytes(FontSize, 1));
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

    // nobody has to reach the files inside; the temporary folder itself is private.
    void openToNobody() { setMode(root(), 0755); }
};

TEST_P(FontFileFaultTest, RefusesAndLeavesEverythingAsItWas)
{
    FaultSetup setup;
    GetParam().arrange(*this, setup);
    if (IsSkipped())
        return;
    const TreeSnapshot before = snapshotTree(root());

    bool saved = false;
    QString why;
    if (setup.asNobody) {
        const auto outcome = runAsNobody(
            [&setup](QString* reason) { return writeFontFileSafely(setup.target, setup.document, reason); });
        if (const auto* skip = std::get_if<std::string>(&outcome))
            GTEST_SKIP() << *skip;
        saved = std::get<ChildOutcome>(outcome).result;
        why = std::get<ChildOutcome>(outcome).why;
    } else {
        saved = writeFontFileSafely(setup.target, setup.document, &why);
    }
    setup.limitDuringSave.reset();

    EXPECT_FALSE(saved);
    EXPECT_TRUE(why.contains(QLatin1String(GetParam().reason))) << why.toStdString();
    EXPECT_EQ(snapshotTree(root()), before);
}

const FaultCase faultCases[] = {
    // The disk has 60 KiB free: one chunk, cut short without an error.
    {"FullDiskDocumentLargerThanFreeSpace", "could not write every byte",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         test.mountSmallDisk("disk");
         if (test.IsSkipped())
             return;
         setup.target = test.oldFont("disk/FONT.DAT");
         setup.document = patternBytes(64 * 1024, 2);
     }},
    // A document this small waits in the write buffer; only the flush meets the full disk.
    {"FullDiskSmallDocument", "could not flush",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         test.mountSmallDisk("disk");
         if (test.IsSkipped())
             return;
         setup.target = test.oldFont("disk/FONT.DAT");
         fillFileSystem(test.path("disk/filler"));
     }},
    {"SizeLimitBelowSmallDocument", "could not flush",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         setup.limitDuringSave = std::make_unique<ScopedFileSizeLimit>(1000);
     }},
    // Only the last chunk is cut short, so no later write reports an error.
    {"SizeLimitInTheLastChunk", "could not write every byte",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         setup.document = patternBytes(1 << 20, 2);
         setup.limitDuringSave = std::make_unique<ScopedFileSizeLimit>((1 << 20) - 1000);
     }},
    {"SizeLimitAtAChunkBoundary", "File too large",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         setup.document = patternBytes(1 << 20, 2);
         setup.limitDuringSave = std::make_unique<ScopedFileSizeLimit>(2 * 64 * 1024);
     }},
    // Whole chunks fit; the one byte left over is written only by the flush.
    {"SizeLimitOneByteShort", "could not flush",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         setup.target = test.oldFont("FONT.DAT");
         setup.document = patternBytes(65536 + 1, 2);
         setup.limitDuringSave = std::make_unique<ScopedFileSizeLimit>(65536);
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
         setup.asNobody = true;
     }},
    {"FolderOfAnotherUser", "cannot write to folder",
     [](FontFileFaultTest& test, FaultSetup& setup) {
         test.openToNobody();
         setup.target = test.path("FONT.DAT");
         setup.asNobody = true;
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
    {"MissingFolder", "cannot write to folder",
     [](FontFileFaultTest& test, FaultSetup& setup) { setup.target = test.path("absent/FONT.DAT"); }},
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
};

INSTANTIATE_TEST_SUITE_P(Faults, FontFileFaultTest, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
