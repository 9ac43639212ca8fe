/*
 * Checks the question about unsaved changes that comes before closing the window or loading
 * another font. Each test starts with WORK.DAT loaded; most then paint a pixel and arm the answers
 * to coming dialogs before starting the action, because the dialog appears while that action is
 * still running. Afterwards they compare the font, the files on disk and the log. Where no
 * question may come, a guard closes unexpected dialogs and reports them.
 */
#include "TForm1.h"
#include "Texts.h"
#include "FontFormat.h"
#include "FileBytes.h"
#include "UnansweredDialogGuard.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const QString Question = QStringLiteral("Шрифт изменён. Сохранить изменения?");

class UnsavedChanges : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        loadFontFile(writeFont(sampleFont(8)), QStringLiteral("WORK.DAT"));
        loaded = window->Editor.font();
    }
    void paintAPixel()
    {
        // The button depends on the pixel's state, so the click always changes the font: left
        // lights a dark pixel, right clears a lit one. A second call therefore undoes the first
        // one's drawing.
        const bool lit = window->Editor.font().pixel(0, 3, 3);
        clickPixel(lit ? Qt::RightButton : Qt::LeftButton, 3, 3);
        ASSERT_TRUE(window->Editor.isModified());
    }
    bool closes()
    {
        window->close();
        if (!window->isVisible())
            return true;
        // The dialog had the activation; the window needs it back before a test sends it more keys
        // or clicks.
        EXPECT_TRUE(reactivateWindow());
        return false;
    }

    FontDocument loaded;
};

TEST_F(UnsavedChanges, WithoutChangesClosingAndLoadingAskNothing)
{
    // A question nothing answers is closed and named here, instead of hanging the test.
    UnansweredDialogGuard guard(std::chrono::milliseconds(300));
    loadFontFile(writeFont(sampleFont(5)), QStringLiteral("NEXT.DAT"));
    EXPECT_EQ(window->Editor.font().FontHeight(), 5);
    EXPECT_TRUE(closes());
    EXPECT_EQ(guard.takeClosed(), QStringList());
}

TEST_F(UnsavedChanges, UndoingBackToTheLoadedFontCountsAsUnchanged)
{
    paintAPixel();
    QTest::keyClick(window->FontMatrixList, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->Editor.isModified());
    // The guard starts after the undo, so what it reports can come from nothing but the close.
    UnansweredDialogGuard guard(std::chrono::milliseconds(300));
    EXPECT_TRUE(closes());
    EXPECT_EQ(guard.takeClosed(), QStringList());
}

TEST_F(UnsavedChanges, ClosingAsksWithTheTitleAndEachAnswerDoesWhatItSays)
{
    const QString title = window->windowTitle();
    paintAPixel();
    const FontDocument painted = window->Editor.font();

    // Escape must do the same as the Cancel button: the window stays open with its font and title
    // untouched, which lets the second round start from the same state.
    for (const QString& keep : QStringList{Texts::CancelAnswer, EscapeKey}) {
        auto box = answerNextMessageBox(keep);
        EXPECT_FALSE(closes());
        ASSERT_TRUE(box->seen);
        EXPECT_EQ(box->title, QGuiApplication::applicationDisplayName());
        EXPECT_EQ(box->title, QStringLiteral("{WORK.DAT}"));
        EXPECT_EQ(box->text, Question);
        QStringList buttons = box->buttons;
        // Platforms order dialog buttons differently, so both lists are sorted and just their
        // contents are compared.
        buttons.sort();
        QStringList expected{Texts::SaveAnswer, Texts::DiscardAnswer, Texts::CancelAnswer};
        expected.sort();
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(window->Editor.font(), painted);
        EXPECT_EQ(window->windowTitle(), title);
    }

    auto box = answerNextMessageBox(Texts::DiscardAnswer);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(box->seen);
}

TEST_F(UnsavedChanges, SavingFromTheQuestionSavesInPlaceAndThenCloses)
{
    paintAPixel();
    answerNextMessageBox(Texts::SaveAnswer);
    EXPECT_TRUE(closes());
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("WORK.DAT"))), writeFont(window->Editor.font()));
    // Shows that the file really changed: the match above would mean little if the painted font
    // were written out the same as the loaded one.
    EXPECT_NE(readWholeFile(pathOf(QStringLiteral("WORK.DAT"))), writeFont(loaded));
    // Two lines were already in the log before the save, so mid(2) leaves what the save added.
    EXPECT_EQ(logLines().mid(2), QStringList({Texts::SaveStarted, Texts::SaveFinished}));
}

TEST_F(UnsavedChanges, ACancelledOrFailedSaveKeepsTheWindowOpen)
{
    paintAPixel();
    // Another program wrote the file meanwhile, and the user keeps what it wrote.
    const std::vector<std::uint8_t> theirs = writeFont(sampleFont(3));
    writeWholeFile(pathOf(QStringLiteral("WORK.DAT")), theirs);
    // Saving raises a second question, about the file changed on disk. Its answer is armed from
    // the callback of the first, so that the two answers go to their own boxes in order.
    answerNextMessageBox(Texts::SaveAnswer, [] { answerNextMessageBox(Texts::NoAnswer); });
    EXPECT_FALSE(closes());
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("WORK.DAT"))), theirs);

    // The file became a folder: the save fails and says so.
    ASSERT_TRUE(QFile::remove(pathOf(QStringLiteral("WORK.DAT"))));
    // A folder now holds the file's name, so the save cannot put a file there.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("WORK.DAT")));
    answerNextMessageBox(Texts::SaveAnswer);
    EXPECT_FALSE(closes());
    expectFailedSave(2, QStringLiteral("WORK.DAT — папка"));
    EXPECT_TRUE(window->Editor.isModified());
}

TEST_F(UnsavedChanges, LoadingAsksFirstAndCancelKeepsTheFont)
{
    paintAPixel();
    const FontDocument painted = window->Editor.font();
    writeWholeFile(pathOf(QStringLiteral("NEXT.DAT")), writeFont(sampleFont(5)));

    auto box = answerNextMessageBox(Texts::CancelAnswer);
    // This dialog answer is armed though no file dialog may appear: if Cancel failed to stop the
    // load, it would be taken and seen would turn true.
    auto dialog = answerNextFileDialog(pathOf(QStringLiteral("NEXT.DAT")));
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_TRUE(reactivateWindow());
    EXPECT_TRUE(box->seen);
    // Gives a file dialog that opens late the time to show itself before its absence is checked.
    QTest::qWait(20);
    EXPECT_FALSE(dialog->seen);
    EXPECT_EQ(window->Editor.font(), painted);

    // Ctrl+O asks the same; the file dialog answer armed above now takes the load.
    answerNextMessageBox(Texts::DiscardAnswer);
    QTest::keyClick(window->FontMatrixList, Qt::Key_O, Qt::ControlModifier);
    // Height 5 is that of NEXT.DAT; the font from SetUp was 8 high.
    EXPECT_EQ(window->Editor.font().FontHeight(), 5);
    EXPECT_FALSE(window->Editor.isModified());
}

TEST_F(UnsavedChanges, AFailedSaveFromTheQuestionCancelsTheLoad)
{
    paintAPixel();
    const FontDocument painted = window->Editor.font();
    ASSERT_TRUE(QFile::remove(pathOf(QStringLiteral("WORK.DAT"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("WORK.DAT")));
    answerNextMessageBox(Texts::SaveAnswer);
    clickButton(window->Button1);
    // The painted font must survive: going on to the load after a failed save would lose the
    // changes the user asked to keep.
    EXPECT_EQ(window->Editor.font(), painted);
    expectFailedSave(2);
}

TEST_F(UnsavedChanges, CtrlSSavesTheFontInPlaceAndTheButtonAsksForANameEachTime)
{
    UnansweredDialogGuard guard(std::chrono::milliseconds(300));
    paintAPixel();
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("WORK.DAT"))), writeFont(window->Editor.font()));
    EXPECT_FALSE(window->Editor.isModified());
    EXPECT_EQ(logLines().mid(2), QStringList({Texts::SaveStarted, Texts::SaveFinished}));
    // Ctrl+S must write to the known name without opening any dialog, so the guard has nothing to
    // report.
    EXPECT_EQ(guard.takeClosed(), QStringList());

    // This clears the pixel painted above. The font then equals the loaded one again but differs
    // from the one just saved, so it counts as modified.
    paintAPixel();
    auto shown = saveFontFile(pathOf(QStringLiteral("BUTTON.DAT")));
    EXPECT_TRUE(shown->seen);
    EXPECT_EQ(shown->offeredName, QStringLiteral("WORK.DAT"));
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("BUTTON.DAT"))), writeFont(window->Editor.font()));
}

} // namespace
