/*
 * Sends the window the drag and drop events a file manager would cause and checks what becomes of
 * the font, the log and the title. The helper turns paths into file URLs, offers them with a
 * drag-enter event and sends the drop only if that was accepted. Its result therefore says whether
 * the window took the files, not whether the font could be read. Loading may go on after the drop
 * event returns, so the tests let the event loop run before they look.
 */
#include "TForm1.h"
#include "Texts.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "FileBytes.h"
#include "WindowFixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

class Drop : public WindowFixture {
protected:
    // Drags the files over the window and drops them, as a file manager does; true if the window took them.
    bool drop(const QStringList& paths)
    {
        // Both events keep only a pointer to this object, so it has to outlive them.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        const QPoint at(200, 150);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &dropped);
        // Gives work that the window queued during the drop a chance to run before the caller
        // checks the outcome.
        QTest::qWait(10);
        return dropped.isAccepted();
    }
};

TEST_F(Drop, AFontFileDroppedOnTheWindowLoadsLikeTheButton)
{
    const QString path = pathOf(QStringLiteral("dropped.dat"));
    writeWholeFile(path, writeFont(sampleFont(7)));
    EXPECT_TRUE(drop({path}));
    EXPECT_EQ(window->Editor.font().FontHeight(), 7);
    EXPECT_EQ(window->windowTitle(), Texts::AppTitle + QStringLiteral(" {dropped.dat}"));
    EXPECT_EQ(logLines(), QStringList({Texts::LoadStarted, Texts::LoadFinished}));
}

TEST_F(Drop, ABadFontFileIsRefusedWithTheLoadsLine)
{
    const QString path = pathOf(QStringLiteral("CUT.DAT"));
    writeWholeFile(path, {8, 1, 2});
    // Taken although it is too short to be a font: the contents are judged by the load, which
    // answers with its one line.
    EXPECT_TRUE(drop({path}));
    EXPECT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines().value(0).startsWith(QStringLiteral("Ошибка чтения файла шрифта")));
    EXPECT_EQ(window->FontMatrixList->count(), 0);
}

TEST_F(Drop, OtherFilesAndSeveralFilesAreIgnored)
{
    const QString font = pathOf(QStringLiteral("A.DAT"));
    const QString text = pathOf(QStringLiteral("notes.txt"));
    writeWholeFile(font, writeFont(sampleFont(7)));
    // The text file holds a good font too, so it can only be its name that gets it refused.
    // Likewise the pair below is refused for its number, as the same file alone would load.
    writeWholeFile(text, writeFont(sampleFont(7)));
    EXPECT_FALSE(drop({text}));
    EXPECT_FALSE(drop({font, font}));
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(window->Editor.font().FontHeight(), 0);
}

TEST_F(Drop, ADropOverUnsavedChangesAsksFirst)
{
    loadFontFile(writeFont(sampleFont(8)), QStringLiteral("WORK.DAT"));
    window->iSliderY->setFocus();
    QTest::keyClick(window->iSliderY, Qt::Key_Up);
    // Copied after the key press, so it holds the unsaved change that has to survive.
    const FontDocument edited = window->Editor.font();
    const QString path = pathOf(QStringLiteral("OTHER.DAT"));
    writeWholeFile(path, writeFont(sampleFont(3)));

    // Set up before the drop, since the question may come at any moment after it.
    auto box = answerNextMessageBox(Texts::CancelAnswer);
    EXPECT_TRUE(drop({path}));
    // Without this wait an unchanged font would prove little: the load might simply not have
    // started yet.
    EXPECT_TRUE(QTest::qWaitFor([&box] { return box->seen; }));
    EXPECT_EQ(window->Editor.font(), edited);
}

} // namespace
