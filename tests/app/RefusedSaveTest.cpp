#include "TForm1.h"
#include "Texts.h"
#include "TiLedMatrix.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "DialogDriver.h"
#include "FileBytes.h"
#include "FileConditions.h"
#include "FileTree.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>

// Saves the file system refuses, through the real window: the old file stays whole, the log says so.

namespace {

using LoadSave = WindowFixture;

TEST_F(LoadSave, ASaveThatCannotWriteLeavesTheFolderAsItWasAndSaysSo)
{
    // As root the permission bits alone stop nothing, so these are refused by the editor itself.
    struct Case {
        const char* name;
        QString target;
        bool oldFileThere;
        QFileDevice::Permissions filePermissions;
        QFileDevice::Permissions folderPermissions;
    };
    const auto readable = QFile::ReadOwner | QFile::ReadGroup;
    const auto openFolder = readable | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup;
    const auto lockedFolder = readable | QFile::ExeOwner | QFile::ExeGroup;
    const Case cases[] = {
        {"read-only file", "ro/OLD.DAT", true, readable, openFolder},
        {"new file in a read-only folder", "locked/NEW.DAT", false, readable, lockedFolder},
        {"old file in a read-only folder", "locked2/OLD.DAT", true, readable | QFile::WriteOwner, lockedFolder},
    };
    loadFontFile(writeFont(sampleFont(16)));
    const std::vector<std::uint8_t> old = writeFont(sampleFont(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(c.target);
        const QString folderPath = QFileInfo(path).absolutePath();
        QDir().mkpath(folderPath);
        if (c.oldFileThere) {
            writeWholeFile(path, old);
            QFile::setPermissions(path, c.filePermissions);
        }
        QFile::setPermissions(folderPath, c.folderPermissions);
        const QStringList before = QDir(folderPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const int linesBefore = logLines().size();
        saveFontFile(path);
        EXPECT_EQ(QDir(folderPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        if (c.oldFileThere) {
            EXPECT_EQ(readWholeFile(path), old);
        }
        expectFailedSave(linesBefore);
        QFile::setPermissions(folderPath, openFolder);
    }
}

TEST_F(LoadSave, ASaveThatRunsOutOfDiskLeavesTheOldFile)
{
    const QString small = pathOf(QStringLiteral("small"));
    QDir(folder.path()).mkdir(QStringLiteral("small"));
    if (const auto reason = mountSmallTmpfs(small, 64))
        GTEST_SKIP() << *reason;
    const std::vector<std::uint8_t> old = writeFont(sampleFont(4, 40000));
    writeWholeFile(small + QStringLiteral("/FULL.DAT"), old);
    loadFontFile(writeFont(sampleFont(16, 60000)));
    const int linesBefore = logLines().size();
    saveFontFile(small + QStringLiteral("/FULL.DAT"));
    EXPECT_EQ(readWholeFile(small + QStringLiteral("/FULL.DAT")), old);
    EXPECT_EQ(QDir(small).entryList(QDir::Files), QStringList(QStringLiteral("FULL.DAT")));
    expectFailedSave(linesBefore);
    unmount(small);
}

// What is at the target is not a font file to replace, or the process may not write that much:
// the save is refused with the failure line, the editor lives on, and nothing in the folder moves.
TEST_F(LoadSave, ASaveThatMustNotReplaceLeavesEverythingAndSaysSo)
{
    struct Case {
        const char* name;
        const char* target;
        std::function<void(const QString&)> arrange;
        std::optional<rlim_t> sizeLimit;
    };
    const Case cases[] = {
        {"a FIFO", "PIPE.DAT", [](const QString& path) { makeFifo(path); }, std::nullopt},
        {"a socket", "SOCKET.DAT", [](const QString& path) { makeSocket(path); }, std::nullopt},
        // The program ignores SIGXFSZ from its start, as the editor's main() does.
        {"a font over the file-size limit", "BIG.DAT",
         [](const QString& path) { writeWholeFile(path, writeFont(sampleFont(3))); }, 4000},
    };
    loadFontFile(writeFont(sampleFont(16, 3000)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(pathOf(QString::fromUtf8(c.target)));
        const TreeSnapshot before = snapshotTree(folder.path());
        const int linesBefore = logLines().size();
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(*c.sizeLimit);
            saveFontFile(pathOf(QString::fromUtf8(c.target)));
        }
        EXPECT_EQ(snapshotTree(folder.path()), before);
        expectFailedSave(linesBefore);
    }
}

// Every name of a file with several shows the saved font, and the file keeps its mode.
TEST_F(LoadSave, SavingOverAHardLinkedFontChangesEveryName)
{
    writeWholeFile(pathOf(QStringLiteral("FONT.DAT")), writeFont(sampleFont(4)));
    setMode(pathOf(QStringLiteral("FONT.DAT")), 0640);
    makeHardLink(pathOf(QStringLiteral("FONT.DAT")), pathOf(QStringLiteral("OTHER.DAT")));
    loadFontFile(writeFont(sampleFont(9, 100)), QStringLiteral("NEW.DAT"));
    TreeSnapshot expected = snapshotTree(folder.path());

    saveFontFile(pathOf(QStringLiteral("FONT.DAT")));

    expected["FONT.DAT"].content = expected["OTHER.DAT"].content = contentOf(writeFont(window->Editor.font()));
    EXPECT_EQ(snapshotTree(folder.path()), expected);
    EXPECT_EQ(logLines().last(), QStringLiteral("Сохранение шрифта завершено."));
}

} // namespace
