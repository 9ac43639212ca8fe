#include "TForm1.h"
#include "Texts.h"
#include "FontFormat.h"
#include "FileBytes.h"
#include "UnansweredDialogGuard.h"
#include "WindowFixture.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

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
        const bool lit = window->Editor.font().pixel(0, 3, 3);
        clickPixel(lit ? Qt::RightButton : Qt::LeftButton, 3, 3);
        ASSERT_TRUE(window->Editor.isModified());
    }
    bool closes()
    {
        window->close();
        if (!window->isVisible())
            return true;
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
    UnansweredDialogGuard guard(std::chrono::milliseconds(300));
    EXPECT_TRUE(closes());
    EXPECT_EQ(guard.takeClosed(), QStringList());
}

TEST_F(UnsavedChanges, ClosingAsksWithTheTitleAndEachAnswerDoesWhatItSays)
{
    const QString title = window->windowTitle();
    paintAPixel();
    const FontDocument painted = window->Editor.font();

    for (const QString& keep : {Texts::CancelAnswer, EscapeKey}) {
        auto box = answerNextMessageBox(keep);
        EXPECT_FALSE(closes());
        ASSERT_TRUE(box->seen);
        EXPECT_EQ(box->title, QGuiApplication::applicationDisplayName());
        EXPECT_EQ(box->title, QStringLiteral("{WORK.DAT}"));
        EXPECT_EQ(box->text, Question);
        QStringList buttons = box->buttons;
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

TEST_F(UnsavedChanges, SavingFromTheQuestionSavesAndThenCloses)
{
    paintAPixel();
    const QString path = pathOf(QStringLiteral("KEPT.DAT"));
    answerNextMessageBox(Texts::SaveAnswer);
    answerNextFileDialog(path);
    EXPECT_TRUE(closes());
    EXPECT_EQ(readWholeFile(path), writeFont(window->Editor.font()));
    EXPECT_NE(readWholeFile(path), writeFont(loaded));
    EXPECT_EQ(logLines().mid(2), QStringList({Texts::SaveStarted, Texts::SaveFinished}));
}

TEST_F(UnsavedChanges, ACancelledOrFailedSaveKeepsTheWindowOpen)
{
    paintAPixel();
    answerNextMessageBox(Texts::SaveAnswer);
    answerNextFileDialog(QString());
    EXPECT_FALSE(closes());

    answerNextMessageBox(Texts::SaveAnswer);
    answerNextFileDialog(pathOf(QStringLiteral("no such folder/FONT.DAT")));
    EXPECT_FALSE(closes());
    EXPECT_EQ(logLines().mid(2), QStringList({Texts::SaveStarted, Texts::SaveFailed}));
    EXPECT_TRUE(window->Editor.isModified());
}

TEST_F(UnsavedChanges, LoadingAsksFirstAndCancelKeepsTheFont)
{
    paintAPixel();
    const FontDocument painted = window->Editor.font();
    writeWholeFile(pathOf(QStringLiteral("NEXT.DAT")), writeFont(sampleFont(5)));

    auto box = answerNextMessageBox(Texts::CancelAnswer);
    auto dialog = answerNextFileDialog(pathOf(QStringLiteral("NEXT.DAT")));
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_TRUE(reactivateWindow());
    EXPECT_TRUE(box->seen);
    QTest::qWait(20);
    EXPECT_FALSE(dialog->seen);
    EXPECT_EQ(window->Editor.font(), painted);

    // Ctrl+O asks the same; the file dialog answer armed above now takes the load.
    answerNextMessageBox(Texts::DiscardAnswer);
    QTest::keyClick(window->FontMatrixList, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window->Editor.font().FontHeight(), 5);
    EXPECT_FALSE(window->Editor.isModified());
}

TEST_F(UnsavedChanges, AFailedSaveFromTheQuestionCancelsTheLoad)
{
    paintAPixel();
    const FontDocument painted = window->Editor.font();
    answerNextMessageBox(Texts::SaveAnswer);
    answerNextFileDialog(pathOf(QStringLiteral("no such folder/FONT.DAT")));
    clickButton(window->Button1);
    EXPECT_EQ(window->Editor.font(), painted);
    EXPECT_EQ(logLines().mid(2), QStringList({Texts::SaveStarted, Texts::SaveFailed}));
}

TEST_F(UnsavedChanges, CtrlSSavesLikeTheButton)
{
    paintAPixel();
    answerNextFileDialog(pathOf(QStringLiteral("CTRLS.DAT")));
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("CTRLS.DAT"))), writeFont(window->Editor.font()));
    EXPECT_FALSE(window->Editor.isModified());
}

} // namespace
