// One editor's recovery copy and its lock: written off the window's thread, locked while its
// editor runs, offered once that editor is gone, and removed with its lock.

#include "RecoveryFolder.h"
#include "RecoveryWriter.h"

#include "QStringPrinting.h"
#include "SampleFonts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The height is the mark by which a test tells one document from another; no map is assigned, so
// the copies hold a font alone.
RecoveryDocument documentWithHeight(int height)
{
    RecoveryDocument document;
    document.font = sampleFont(height, 7);
    document.font.setFileName("/fonts", "FONT.DAT");
    document.written = QDateTime::currentDateTimeUtc();
    return document;
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder of its
// own, deleted with the fixture.
class RecoveryFolder : public testing::Test {
protected:
    QString copyPath(const QString& name = QStringLiteral("font-test.recovery")) const { return folder.filePath(name); }
    // Hidden files are listed too, so a stray one would fail the exact comparisons. QDir sorts by
    // name, which is why the expected lists put a copy just before its lock.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    // Looking takes the locks of the copies found. They are held by the temporary list and given
    // up when the loop ends, so a test can call this repeatedly and get the same answer.
    QStringList offered() const
    {
        QStringList paths;
        for (const LeftRecoveryCopy& copy : leftRecoveryCopies(folder.path()))
            paths << copy.path();
        return paths;
    }
    // A process of its own takes the copy's lock and ends without giving it up, as a killed
    // editor does; with a copy beside the lock when asked.
    void leaveLockOfDeadEditor(const QString& path, bool withCopy)
    {
        const pid_t child = fork();
        if (child == 0) {
            auto lock = lockRecoveryCopy(path);
            if (withCopy) {
                QFile copy(path);
                copy.open(QIODevice::WriteOnly);
                copy.write(encodeRecoveryCopy(documentWithHeight(5)));
                copy.close();
            }
            // Unlike a return or exit(), this runs no destructors: the lock file stays behind, and
            // the child's copy of the fixture does not delete the folder the parent still uses.
            // Status 0 tells the parent that the lock was really taken.
            _exit(lock ? 0 : 1);
        }
        int status = 0;
        // Until it is waited for, a finished child remains as a zombie whose process id still
        // exists, so its lock could pass for a live one.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    QTemporaryDir folder;
};

TEST_F(RecoveryFolder, WrittenCopyReadsBackAndIsLockedWhileItsWriterRuns)
{
    const RecoveryDocument document = documentWithHeight(9);
    {
        // The inner block ends the writer's life before the folder is looked through again; its
        // destruction gives up the lock but keeps the copy.
        RecoveryWriter writer(copyPath());
        writer.write(document);
        ASSERT_TRUE(writer.finish().has_value());
        EXPECT_EQ(files(), QStringList({"font-test.recovery", "font-test.recovery.lock"}));
        EXPECT_TRUE(offered().isEmpty());
        // The lock excludes a second taker even within the same process.
        EXPECT_EQ(lockRecoveryCopy(copyPath()), nullptr);
    }
    // Its editor gone, the copy stays and is offered, and its lock is this process's now.
    const auto left = leftRecoveryCopies(folder.path());
    ASSERT_EQ(left.size(), 1u);
    const auto read = left.front().read();
    ASSERT_TRUE(read.has_value()) << read.error().message;
    EXPECT_EQ(*read, document);
    // Refused this time because the entry in left holds the lock.
    EXPECT_EQ(lockRecoveryCopy(copyPath()), nullptr);
}

TEST_F(RecoveryFolder, OnlyTheNewestDocumentWaitingIsWrittenLast)
{
    RecoveryWriter writer(copyPath());
    for (int height = 1; height <= 16; ++height)
        writer.write(documentWithHeight(height));
    ASSERT_TRUE(writer.finish().has_value());
    // Read straight from the file, since the writer still holds the lock and the copy would not be
    // offered.
    QFile copy(copyPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const auto read = decodeRecoveryCopy(copy.readAll());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->font.FontHeight(), 16);
}

TEST_F(RecoveryFolder, RemovalTakesTheCopyAndItsLock)
{
    RecoveryWriter writer(copyPath());
    // Removing before anything was written counts as success.
    writer.remove();
    ASSERT_TRUE(writer.finish().has_value());
    EXPECT_TRUE(files().isEmpty());
    writer.write(documentWithHeight(3));
    // No finish() comes between the write and the removal, so the write may be waiting, running or
    // done; in each case the removal must have the last word.
    writer.remove();
    ASSERT_TRUE(writer.finish().has_value());
    EXPECT_TRUE(files().isEmpty());
    // Written again after a removal, it is locked again.
    writer.write(documentWithHeight(4));
    ASSERT_TRUE(writer.finish().has_value());
    EXPECT_EQ(lockRecoveryCopy(copyPath()), nullptr);
}

TEST_F(RecoveryFolder, CopyOfAProcessThatDiedIsOfferedAndCopyOfALiveOneIsNot)
{
    leaveLockOfDeadEditor(copyPath(QStringLiteral("font-dead.recovery")), true);
    // The pipe orders the two processes: the parent blocks in read() until the child has tried the
    // lock and closed its copy.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t alive = fork();
    if (alive == 0) {
        auto lock = lockRecoveryCopy(copyPath(QStringLiteral("font-alive.recovery")));
        QFile copy(copyPath(QStringLiteral("font-alive.recovery")));
        copy.open(QIODevice::WriteOnly);
        copy.write(encodeRecoveryCopy(documentWithHeight(6)));
        copy.close();
        const char byte = lock ? 'y' : 'n';
        [[maybe_unused]] auto written = write(ready[1], &byte, 1);
        // Keeps the child alive, and its lock with it, until the parent kills it.
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    EXPECT_EQ(offered(), QStringList({copyPath(QStringLiteral("font-dead.recovery"))}));
    // However long the live editor has run.
    QFile lockFile(copyPath(QStringLiteral("font-alive.recovery.lock")));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    // With the lock file an hour old, judging by age alone would take the lock for abandoned; the
    // running owner must count instead.
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lockFile.close();
    EXPECT_EQ(offered(), QStringList({copyPath(QStringLiteral("font-dead.recovery"))}));
    kill(alive, SIGKILL);
    waitpid(alive, nullptr, 0);
    // SIGKILL leaves the child no chance to unlock, so its copy now joins the one from the dead
    // editor.
    EXPECT_EQ(offered().size(), 2);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(RecoveryFolder, LocksThatOutlivedTheirEditorWithoutACopyAreCleared)
{
    leaveLockOfDeadEditor(copyPath(QStringLiteral("font-never-written.recovery")), false);
    ASSERT_EQ(files(), QStringList({"font-never-written.recovery.lock"}));
    // A live editor's lock whose copy is still to come stays.
    auto live = lockRecoveryCopy(copyPath(QStringLiteral("font-live.recovery")));
    ASSERT_NE(live, nullptr);
    // This call also does the clearing: looking for copies removes the dead editor's lock, which
    // the next line checks.
    EXPECT_TRUE(offered().isEmpty());
    EXPECT_EQ(files(), QStringList({"font-live.recovery.lock"}));
}

TEST_F(RecoveryFolder, CopiesAreOfferedOldestFirstAndRemovedWithTheirLock)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QStringList names = {"font-b.recovery", "font-c.recovery", "font-a.recovery"};
    for (int k = 0; k < names.size(); ++k) {
        QFile copy(copyPath(names[k]));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(encodeRecoveryCopy(documentWithHeight(k + 1)));
        // Flushed before the time is set, because data still buffered would be written on closing
        // and renew the modification time.
        ASSERT_TRUE(copy.flush());
        // The ages are 60 seconds for b, 120 for c and 180 for a, so oldest first gives a, c, b,
        // which matches neither the order of the names nor that of creation.
        ASSERT_TRUE(copy.setFileTime(now.addSecs(-60 * (k + 1)), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(offered(), QStringList({copyPath("font-a.recovery"), copyPath("font-c.recovery"), copyPath("font-b.recovery")}));
    auto left = leftRecoveryCopies(folder.path());
    left.front().remove();
    // The removed entry was a, the oldest. The other two still have lock files because left holds
    // them; clearing it releases those and leaves the copies.
    EXPECT_EQ(files(), QStringList({"font-b.recovery", "font-b.recovery.lock", "font-c.recovery", "font-c.recovery.lock"}));
    left.clear();
    EXPECT_EQ(files(), QStringList({"font-b.recovery", "font-c.recovery"}));
}

TEST_F(RecoveryFolder, WriteThatFailsIsToldOnceUntilOneSucceeds)
{
    // A file where the folder should be: nothing can be written under it.
    const QString blocked = folder.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    RecoveryWriter writer(blocked + QStringLiteral("/font-test.recovery"));
    QSignalSpy failures(&writer, &RecoveryWriter::writeFailed);
    writer.write(documentWithHeight(2));
    EXPECT_FALSE(writer.finish().has_value());
    writer.write(documentWithHeight(3));
    EXPECT_FALSE(writer.finish().has_value());
    // Lets signals queued for this thread arrive before the count, so that a second report could
    // not go unnoticed.
    QCoreApplication::processEvents();
    // Both calls of finish() returned the failure, but the signal came for the first alone.
    EXPECT_EQ(failures.count(), 1);
}

} // namespace
