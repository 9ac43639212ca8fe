#pragma once

// The editor's windows with a state folder of their own, for the tests of the recovery copy: the
// questions at start answered and recorded, the copy read back, a fresh start on the same folder.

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


// What the questions at start showed, each answered by the button of the text given in turn.
struct AnsweredQuestions {
    QStringList texts;
    QList<QStringList> buttons;
    QStringList defaults;
};

// The same font to the user: the same pixels of all 16 rows, widths, height, trailer and file.
// (A font made before any load has glyph codes of 0, which no file keeps; a restore numbers the
// glyphs by their slots, as a load does.)
inline bool sameFont(const FontDocument& a, const FontDocument& b)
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
