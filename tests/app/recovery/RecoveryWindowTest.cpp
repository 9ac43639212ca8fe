// The recovery copy through the real windows on the offscreen platform: edits made with the mouse
// reach a copy within two seconds, what makes the changes saved or let go removes it, and the next
// start offers a copy left behind, with each answer doing what it says.

#include "DocumentRecovery.h"
#include "FontEditor.h"
#include "FontFormat.h"
#include "RecoveryCopy.h"
#include "Texts.h"

#include "DialogDriver.h"
#include "FileBytes.h"
#include "QStringPrinting.h"
#include "UnansweredDialogGuard.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What the questions at start showed, each answered by the button of the text given in turn.
struct AnsweredQuestions {
    QStringList texts;
    QList<QStringList> buttons;
    QStringList defaults;
};

// The same font to the user: the same pixels of all 16 rows, widths, height, trailer and file.
// (A font made before any load has glyph codes of 0, which no file keeps; a restore numbers the
// glyphs by their slots, as a load does.)
bool sameFont(const FontDocument& a, const FontDocument& b)
{
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        if (a.glyph(glyph).Rows != b.glyph(glyph).Rows || a.glyph(glyph).Width != b.glyph(glyph).Width)
            return false;
    return a.FontHeight() == b.FontHeight() && a.TrailerBuffer() == b.TrailerBuffer()
        && a.FontFileName() == b.FontFileName() && a.WorkingDir() == b.WorkingDir();
}

class RecoveryInWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(state.isValid());
        runState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        WindowFixture::SetUp();
    }
    void TearDown() override
    {
        EXPECT_EQ(unanswered.takeClosed(), QStringList()) << "a question came that the test did not expect";
        WindowFixture::TearDown();
        qputenv("XDG_STATE_HOME", runState);
    }

    QString recoveryFolder() const { return state.filePath(QStringLiteral("dravik")); }
    // The recovery copies and their locks in the state folder.
    QStringList recoveryFiles() const { return QDir(recoveryFolder()).entryList(QDir::Files | QDir::Hidden); }
    QStringList copies() const { return QDir(recoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files); }
    std::optional<RecoveryDocument> copyIn(const QString& name) const
    {
        const auto bytes = bytesIfReadable(QDir(recoveryFolder()).filePath(name));
        if (!bytes)
            return std::nullopt;
        const auto read = decodeRecoveryCopy(QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())));
        return read ? std::optional(*read) : std::nullopt;
    }
    // The running editor's own copy, when there is one that reads.
    std::optional<RecoveryDocument> ownCopy() const
    {
        return copyIn(QFileInfo(workbench->recovery().copyPath()).fileName());
    }
    // Waits until the editor's own copy holds the font as the editor has it now.
    bool copyHoldsTheFont(int milliseconds = 2000) const
    {
        QElapsedTimer since;
        since.start();
        while (since.elapsed() <= milliseconds) {
            const auto copy = ownCopy();
            if (copy && sameFont(copy->font, window->Editor.font()))
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    void paintAPixel(int row = 3, int col = 3)
    {
        const bool lit = window->Editor.font().pixel(window->Editor.currentGlyph(), row, col);
        clickPixel(lit ? Qt::RightButton : Qt::LeftButton, row, col);
        ASSERT_TRUE(window->Editor.isModified());
    }

    // A font loaded and painted on, its copy written; the editor then ends as a killed one would,
    // without anyone letting the changes go, and another starts. Gives the font as painted.
    FontDocument leaveUnsavedChanges(const QString& name = QStringLiteral("FONT.DAT"))
    {
        loadFontFile(writeFont(sampleFont(10, 12)), name);
        stroke(Qt::LeftButton, {{1, 1}, {1, 2}, {2, 2}, {3, 2}});
        EXPECT_TRUE(copyHoldsTheFont());
        const FontDocument painted = window->Editor.font();
        startEditor();
        return painted;
    }

    // The start of the editor, each question at start answered in turn; a question more than
    // answers is left alone by "Позже".
    AnsweredQuestions startAnswering(const QStringList& answers, const QStringList& arguments = {})
    {
        AnsweredQuestions shown;
        int next = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shown.texts << box->text();
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            shown.buttons << buttons;
            shown.defaults << (box->defaultButton() ? box->defaultButton()->text() : QString());
            const QString answer = next < answers.size() ? answers[next++] : Texts::LaterAnswer;
            if (answer == EscapeKey)
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer.isEmpty())
                QTest::keyClick(box, Qt::Key_Return);
            else
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == answer) {
                        button->click();
                        break;
                    }
        });
        poll.start();
        workbench->start(arguments);
        return shown;
    }

    QTemporaryDir state;
    QByteArray runState;
    // A question no one answers is closed, and named at the end, instead of hanging the test.
    UnansweredDialogGuard unanswered;
};

TEST_F(RecoveryInWindow, PaintedStrokeIsInTheCopyWithinTwoSecondsAndFollowsLaterChanges)
{
    loadFontFile(writeFont(sampleFont(10, 12)));
    EXPECT_TRUE(recoveryFiles().isEmpty());
    stroke(Qt::LeftButton, {{4, 4}, {4, 5}, {5, 5}});
    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(copyHoldsTheFont());
    EXPECT_LT(since.elapsed(), 2000);
    const auto copy = ownCopy();
    EXPECT_EQ(copy->font.FontFileName(), "FONT.DAT");
    EXPECT_EQ(copy->font.WorkingDir(), QDir::toNativeSeparators(QDir(folder.path()).absolutePath()).toStdString());
    EXPECT_EQ(copy->fontFileOnDisk.size, QFileInfo(pathOf(QStringLiteral("FONT.DAT"))).size());
    EXPECT_EQ(copy->fontFileOnDisk.modified, QFileInfo(pathOf(QStringLiteral("FONT.DAT"))).lastModified());
    // One copy for the editor, beside its lock.
    EXPECT_EQ(recoveryFiles().size(), 2);

    clickGlyph(20);
    paintAPixel(7, 7);
    window->Editor.setHeight(4);
    EXPECT_TRUE(copyHoldsTheFont());
    EXPECT_EQ(recoveryFiles().size(), 2) << logLines().join("\n").toStdString();
}

TEST_F(RecoveryInWindow, StrokeUnderWayIsCopiedBeforeItsRelease)
{
    loadFontFile(writeFont(sampleFont(10)));
    const bool lit = window->Editor.font().pixel(0, 6, 6);
    const Qt::MouseButton button = lit ? Qt::RightButton : Qt::LeftButton;
    pressPixel(button, 6, 6);
    moveToPixel(6, 6);
    ASSERT_TRUE(window->Editor.strokeInProgress());
    ASSERT_TRUE(copyHoldsTheFont());
    EXPECT_NE(ownCopy()->font.pixel(0, 6, 6), lit);
    releasePixel(button, 6, 6);
}

// What leaves nothing unsaved, or lets the changes go.
enum class Settling { SaveInPlace, UndoBackToTheSavedFont, LoadAnotherFontWithoutSaving, CloseWithoutSaving, CloseSaving };

std::string settlingName(const testing::TestParamInfo<Settling>& info)
{
    const char* const names[] = {"SaveInPlace", "UndoBackToTheSavedFont", "LoadAnotherFontWithoutSaving",
                                 "CloseWithoutSaving", "CloseSaving"};
    return names[int(info.param)];
}

class RecoveryRemoval : public RecoveryInWindow, public testing::WithParamInterface<Settling> {};

TEST_P(RecoveryRemoval, CopyGoesWhenNothingIsLeftUnsaved)
{
    loadFontFile(writeFont(sampleFont(10, 3)));
    paintAPixel();
    ASSERT_TRUE(copyHoldsTheFont());
    switch (GetParam()) {
    case Settling::SaveInPlace:
        QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
        break;
    case Settling::UndoBackToTheSavedFont:
        QTest::keyClick(window->FontMatrixList, Qt::Key_Z, Qt::ControlModifier);
        break;
    case Settling::LoadAnotherFontWithoutSaving:
        writeWholeFile(pathOf(QStringLiteral("OTHER.DAT")), writeFont(sampleFont(4)));
        answerNextMessageBox(Texts::DiscardAnswer, [this] { answerNextFileDialog(pathOf(QStringLiteral("OTHER.DAT"))); });
        QTest::mouseClick(window->Button1, Qt::LeftButton);
        ASSERT_EQ(window->Editor.font().FontHeight(), 4);
        break;
    case Settling::CloseWithoutSaving:
    case Settling::CloseSaving:
        answerNextMessageBox(GetParam() == Settling::CloseSaving ? Texts::SaveAnswer : Texts::DiscardAnswer);
        window->close();
        ASSERT_FALSE(window->isVisible());
        break;
    }
    ASSERT_FALSE(window->Editor.isModified() && GetParam() != Settling::CloseWithoutSaving);
    EXPECT_TRUE(QTest::qWaitFor([this] { return recoveryFiles().isEmpty(); }, 2000));
    // And none comes back later.
    QTest::qWait(int(DocumentRecovery::Delay.count()) + 300);
    EXPECT_TRUE(recoveryFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Acts, RecoveryRemoval,
                         testing::Values(Settling::SaveInPlace, Settling::UndoBackToTheSavedFont,
                                         Settling::LoadAnotherFontWithoutSaving, Settling::CloseWithoutSaving,
                                         Settling::CloseSaving),
                         settlingName);

TEST_F(RecoveryInWindow, CancelledCloseKeepsTheCopy)
{
    loadFontFile(writeFont(sampleFont(10, 3)));
    paintAPixel();
    ASSERT_TRUE(copyHoldsTheFont());
    answerNextMessageBox(Texts::CancelAnswer);
    window->close();
    ASSERT_TRUE(window->isVisible());
    QTest::qWait(300);
    EXPECT_TRUE(copyHoldsTheFont(0));
}

TEST_F(RecoveryInWindow, RestoredDocumentIsTheOneLeftUnsavedWithItsMapAndAnEmptyHistory)
{
    loadFontFile(writeFont(sampleFont(10, 12)));
    const QString mapFile = pathOf(QStringLiteral("cyrillic.map"));
    CharacterMap map;
    map.assign('q', U'й');
    window->Editor.setCharacterMap(map, mapFile.toStdString());
    stroke(Qt::LeftButton, {{1, 1}, {1, 2}, {2, 2}});
    ASSERT_TRUE(copyHoldsTheFont());
    const FontDocument painted = window->Editor.font();
    const QString leftCopy = copies().constFirst();
    // The copy keeps the map's letters, whatever becomes of the map's file.
    QFile::remove(mapFile);
    startEditor();
    ASSERT_FALSE(window->Editor.hasFont());

    // The default answer, Return, restores.
    const AnsweredQuestions shown = startAnswering({QString()});
    ASSERT_EQ(shown.texts.size(), 1);
    const QRegularExpression question(QStringLiteral("^Восстановить несохранённые изменения шрифта FONT\\.DAT "
                                                     "\\((\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d)\\)\\?$"));
    const auto match = question.match(shown.texts[0]);
    ASSERT_TRUE(match.hasMatch()) << shown.texts[0].toStdString();
    const QDateTime when = QDateTime::fromString(match.captured(1), Texts::RecoveryTimeFormat);
    EXPECT_LE(qAbs(when.secsTo(QDateTime::currentDateTime())), 120);
    QStringList buttons = shown.buttons[0];
    buttons.sort();
    QStringList expected = {Texts::RestoreAnswer, Texts::DeleteAnswer, Texts::LaterAnswer};
    expected.sort();
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(shown.defaults[0], Texts::RestoreAnswer);

    FontEditor& editor = window->Editor;
    EXPECT_EQ(editor.font(), painted);
    EXPECT_TRUE(editor.isModified());
    EXPECT_FALSE(editor.canUndo());
    EXPECT_EQ(editor.stepCount(), 0);
    EXPECT_EQ(editor.fontFile(), QDir::toNativeSeparators(pathOf(QStringLiteral("FONT.DAT"))));
    EXPECT_EQ(editor.characterMap(), map);
    EXPECT_EQ(editor.characterMapFile(), std::optional(mapFile.toStdString()));
    EXPECT_TRUE(logLines().contains(Texts::RecoveryRestored.arg(QStringLiteral("FONT.DAT"))));
    // This editor's copy holds the document now; the one left behind is gone.
    EXPECT_FALSE(copies().contains(leftCopy));
    EXPECT_EQ(copies().size(), 1);
    EXPECT_TRUE(copyHoldsTheFont(0));

    // Ctrl+S writes the font's file in place, asking nothing: no one else wrote it since.
    ASSERT_TRUE(reactivateWindow());
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("FONT.DAT"))), writeFont(painted));
    EXPECT_FALSE(editor.isModified());
    EXPECT_TRUE(QTest::qWaitFor([this] { return recoveryFiles().isEmpty(); }, 2000));
}

// A font that never had a file (imported into an empty editor) is named as such, and its first
// save after the restore asks for a name.
TEST_F(RecoveryInWindow, FontWithoutAFileIsOfferedAsUntitledAndSavedUnderANameAsked)
{
    window->Editor.importFont(sampleFont(9, 4), std::nullopt);
    ASSERT_TRUE(window->Editor.fontFile().isEmpty());
    ASSERT_TRUE(copyHoldsTheFont());
    const FontDocument imported = window->Editor.font();
    startEditor();
    const AnsweredQuestions shown = startAnswering({Texts::RestoreAnswer});
    ASSERT_EQ(shown.texts.size(), 1);
    EXPECT_TRUE(shown.texts[0].startsWith(Texts::RecoveryQuestion.arg(Texts::UntitledFont, QString()).chopped(3)))
        << shown.texts[0].toStdString();
    EXPECT_TRUE(sameFont(window->Editor.font(), imported));
    EXPECT_TRUE(window->Editor.fontFile().isEmpty());
    ASSERT_TRUE(reactivateWindow());
    const auto dialog = answerNextFileDialog(pathOf(QStringLiteral("NAMED.DAT")));
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialog->seen);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("NAMED.DAT"))), writeFont(imported));
    EXPECT_TRUE(QTest::qWaitFor([this] { return recoveryFiles().isEmpty(); }, 2000));
}

TEST_F(RecoveryInWindow, SaveInPlaceAfterARestoreAsksWhenTheFileWasWrittenSince)
{
    const FontDocument painted = leaveUnsavedChanges();
    const auto other = writeFont(sampleFont(3));
    writeWholeFile(pathOf(QStringLiteral("FONT.DAT")), other);
    ASSERT_EQ(startAnswering({Texts::RestoreAnswer}).texts.size(), 1);
    ASSERT_EQ(window->Editor.font(), painted);

    ASSERT_TRUE(reactivateWindow());
    auto box = answerNextMessageBox(Texts::NoAnswer);
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(box->seen);
    EXPECT_EQ(box->text, Texts::ReplaceQuestion.arg(QStringLiteral("FONT.DAT")));
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("FONT.DAT"))), other);
    EXPECT_TRUE(window->Editor.isModified());
    EXPECT_TRUE(copyHoldsTheFont(0));

    EXPECT_TRUE(reactivateWindow());
    box = answerNextMessageBox(Texts::YesAnswer);
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(box->seen);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("FONT.DAT"))), writeFont(painted));
}

TEST_F(RecoveryInWindow, DeleteRemovesTheCopy)
{
    leaveUnsavedChanges();
    EXPECT_EQ(startAnswering({Texts::DeleteAnswer}).texts.size(), 1);
    EXPECT_FALSE(window->Editor.hasFont());
    EXPECT_TRUE(recoveryFiles().isEmpty());
    startEditor();
    EXPECT_TRUE(startAnswering({}).texts.isEmpty());
}

class RecoveryLater : public RecoveryInWindow, public testing::WithParamInterface<QString> {};

TEST_P(RecoveryLater, LaterKeepsTheCopyForTheNextStart)
{
    const FontDocument painted = leaveUnsavedChanges();
    const QStringList left = copies();
    EXPECT_EQ(startAnswering({GetParam()}).texts.size(), 1);
    EXPECT_FALSE(window->Editor.hasFont());
    EXPECT_EQ(copies(), left);
    startEditor();
    EXPECT_EQ(startAnswering({Texts::RestoreAnswer}).texts.size(), 1);
    EXPECT_EQ(window->Editor.font(), painted);
}

INSTANTIATE_TEST_SUITE_P(Answers, RecoveryLater, testing::Values(Texts::LaterAnswer, EscapeKey),
                         [](const auto& info) { return info.param == EscapeKey ? std::string("Escape") : std::string("Later"); });

TEST_F(RecoveryInWindow, UnreadableCopyIsNamedInTheLogAndKept)
{
    QDir().mkpath(recoveryFolder());
    const QString damaged = QDir(recoveryFolder()).filePath(QStringLiteral("font-damaged.recovery"));
    writeWholeFile(damaged, Bytes{'D', 'R', 'V', 'K', 0, 0, 0, 1, 0xFF});
    EXPECT_TRUE(startAnswering({}).texts.isEmpty());
    EXPECT_TRUE(logLines().contains(Texts::RecoveryUnreadable.arg(QDir::toNativeSeparators(damaged))));
    EXPECT_EQ(copies(), QStringList({QStringLiteral("font-damaged.recovery")}));
    EXPECT_FALSE(window->Editor.hasFont());
}

TEST_F(RecoveryInWindow, SeveralCopiesAreOfferedOneAfterAnotherAndARestoreOverTheFirstAsks)
{
    const FontDocument first = leaveUnsavedChanges(QStringLiteral("FIRST.DAT"));
    // The second is written later: the copies are offered oldest first.
    QTest::qWait(1100);
    const FontDocument second = leaveUnsavedChanges(QStringLiteral("SECOND.DAT"));
    ASSERT_EQ(copies().size(), 2);
    const AnsweredQuestions shown
        = startAnswering({Texts::RestoreAnswer, Texts::RestoreAnswer, Texts::DiscardAnswer});
    ASSERT_EQ(shown.texts.size(), 3);
    EXPECT_TRUE(shown.texts[0].contains(QStringLiteral("FIRST.DAT")));
    EXPECT_TRUE(shown.texts[1].contains(QStringLiteral("SECOND.DAT")));
    EXPECT_EQ(shown.texts[2], Texts::UnsavedQuestion);
    EXPECT_EQ(window->Editor.font(), second);
    EXPECT_TRUE(window->Editor.isModified());
    EXPECT_EQ(copies().size(), 1);
    EXPECT_TRUE(copyHoldsTheFont(0));
    EXPECT_NE(first, second);
}

TEST_F(RecoveryInWindow, RestoreWaitsWhenTheUnsavedChangesOfTheFirstAreKept)
{
    leaveUnsavedChanges(QStringLiteral("FIRST.DAT"));
    QTest::qWait(1100);
    leaveUnsavedChanges(QStringLiteral("SECOND.DAT"));
    const AnsweredQuestions shown = startAnswering({Texts::RestoreAnswer, Texts::RestoreAnswer, Texts::CancelAnswer});
    ASSERT_EQ(shown.texts.size(), 3);
    EXPECT_EQ(window->Editor.font().FontFileName(), "FIRST.DAT");
    // The second copy waits for the next start, beside this editor's own.
    QStringList kept;
    for (const QString& name : copies())
        if (const auto copy = copyIn(name))
            kept << QString::fromStdString(copy->font.FontFileName());
    kept.sort();
    EXPECT_EQ(kept, QStringList({QStringLiteral("FIRST.DAT"), QStringLiteral("SECOND.DAT")}));
}

TEST_F(RecoveryInWindow, CopyOfAnEditorStillRunningIsNotOffered)
{
    loadFontFile(writeFont(sampleFont(10)));
    paintAPixel();
    ASSERT_TRUE(copyHoldsTheFont());
    Workbench other;
    AnsweredQuestions shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.texts << box->text();
            box->reject();
        }
    });
    poll.start();
    other.start({});
    EXPECT_TRUE(shown.texts.isEmpty());
    EXPECT_FALSE(other.editor().hasFont());
}

TEST_F(RecoveryInWindow, FontOnTheCommandLineComesAfterTheRestoreAndAsksAboutIt)
{
    leaveUnsavedChanges();
    writeWholeFile(pathOf(QStringLiteral("NEXT.DAT")), writeFont(sampleFont(5)));
    const AnsweredQuestions shown
        = startAnswering({Texts::RestoreAnswer, Texts::DiscardAnswer}, {pathOf(QStringLiteral("NEXT.DAT"))});
    ASSERT_EQ(shown.texts.size(), 2);
    EXPECT_EQ(shown.texts[1], Texts::UnsavedQuestion);
    EXPECT_EQ(window->Editor.font().FontFileName(), "NEXT.DAT");
    EXPECT_FALSE(window->Editor.isModified());
    EXPECT_TRUE(QTest::qWaitFor([this] { return recoveryFiles().isEmpty(); }, 2000));
}

} // namespace
