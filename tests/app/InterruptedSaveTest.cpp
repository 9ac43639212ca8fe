// A font file that a save in place left half written when it was killed: the editor's load and
// save put the old font back first, and the log says so.

#include "FileBytes.h"
#include "FontFile.h"
#include "FontFormat.h"
#include "RecordingPlatform.h"
#include "Texts.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

class InterruptedSave : public WindowFixture {
protected:
    // FONT.DAT and its second name OTHER.DAT hold the old font; a save of the new one into it is
    // killed as it writes the file, after its record was made.
    void leaveHalfWritten()
    {
        writeWholeFile(pathOf(QStringLiteral("FONT.DAT")), oldFont);
        ASSERT_EQ(::link(QFile::encodeName(pathOf(QStringLiteral("FONT.DAT"))).constData(),
                         QFile::encodeName(pathOf(QStringLiteral("OTHER.DAT"))).constData()),
                  0);
        const std::filesystem::path target = QFile::encodeName(pathOf(QStringLiteral("FONT.DAT"))).toStdString();
        const pid_t child = ::fork();
        if (child == 0) {
            RecordingPlatform system;
            // Half the new font is over the old one when the kill comes.
            system.setHook({-1, {}, [] { ::raise(SIGKILL); }, false, "write target"});
            (void)writeFileSafely(target, std::span(newFont).first(newFont.size() / 2), OnExisting::Replace, system);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_NE(fileBytes(pathOf(QStringLiteral("FONT.DAT")).toStdString()), oldFont) << "nothing was torn";
    }
    QString repairedLine() const
    {
        return Texts::InterruptedSaveRepaired.arg(QDir::toNativeSeparators(pathOf(QStringLiteral("FONT.DAT"))));
    }

    const std::vector<std::uint8_t> oldFont = writeFont(sampleFont(16, 500));
    const std::vector<std::uint8_t> newFont = writeFont(sampleFont(8, 0));
};

TEST_F(InterruptedSave, ALoadPutsTheOldFontBackAndSaysSo)
{
    leaveHalfWritten();
    answerNextFileDialog(pathOf(QStringLiteral("FONT.DAT")));
    clickButton(window->Button1);

    EXPECT_EQ(logLines(), QStringList({repairedLine(), Texts::LoadStarted, Texts::LoadFinished}));
    EXPECT_EQ(writeFont(window->Editor.font()), oldFont);
    EXPECT_EQ(fileBytes(pathOf(QStringLiteral("OTHER.DAT")).toStdString()), oldFont);
}

TEST_F(InterruptedSave, ASavePutsTheOldFontBackFirstAndSaysSo)
{
    leaveHalfWritten();
    window->Editor.loadFont(sampleFont(4, 0));
    saveFontFile(pathOf(QStringLiteral("FONT.DAT")));

    EXPECT_EQ(logLines(), QStringList({Texts::SaveStarted, repairedLine(), Texts::SaveFinished}));
    EXPECT_EQ(fileBytes(pathOf(QStringLiteral("OTHER.DAT")).toStdString()), writeFont(sampleFont(4, 0)));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("FONT.DAT"), QStringLiteral("OTHER.DAT")}));
}

} // namespace
