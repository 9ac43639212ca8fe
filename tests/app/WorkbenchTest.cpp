/*
 * Drives the editor through several windows at once and checks that menus, shortcuts, saving,
 * recent fonts and closing behave the same from each of them. The fixture loads a font from
 * WORK.DAT and opens the overview and the canvas; the tests then send real key presses to one
 * window and look at the shared editor, the log, the titles and the files on disk. Answers to
 * modal dialogs, message boxes and menus are set up before the key that brings them up, because
 * control comes back to the test after they have closed.
 */
#include "EditorCommands.h"
#include "FontOverviewWindow.h"
#include "GlyphCanvas.h"
#include "GlyphCanvasWindow.h"
#include "GlyphGridView.h"
#include "ShownTitle.h"
#include "TextPreviewWindow.h"
#include "Texts.h"
#include "FileBytes.h"
#include "FontFormat.h"
#include "UnansweredDialogGuard.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

// Glyphs are numbered from FirstCode, so a character's index is its code less that one.
constexpr int CapitalA = 'A' - FirstCode;

// Keeps the order of the menu and drops the separators, so that a test can compare the whole menu
// with a plain list.
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text();
    return entries;
}

// The title has to match exactly, in the language shown. A title that no menu has gives null,
// which entriesOf cannot take.
QMenu* menuOf(const QWidget* window, const QString& title)
{
    for (QAction* action : window->findChild<QMenuBar*>()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// The editor with WORK.DAT loaded, and the overview and the canvas opened from the main window.
class WorkbenchInWindows : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The 8 becomes the font's height, by which later tests tell this font from those they
        // load with heights 5 and 6.
        loaded = sampleFont(8);
        loadFontFile(writeFont(loaded), QStringLiteral("WORK.DAT"));
        QTest::keyClick(window->FontMatrixList, Qt::Key_F3);
        // F3 has just brought up another window, so the main one has to be made active again
        // before it can receive F4.
        activate(window);
        QTest::keyClick(window->FontMatrixList, Qt::Key_F4);
        ASSERT_TRUE(workbench->overview() && workbench->canvas());
    }

    // Its keys reach a window only while it is the active one, as under a window manager.
    static void activate(QWidget* shown)
    {
        // The first call asks the window system and the second tells Qt directly; the wait then
        // covers a change that arrives late. A failed assertion here ends this helper, not the
        // test that called it.
        shown->activateWindow();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    }
    void keyIn(QWidget* shown, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        activate(shown);
        // A key goes to the focused child, as it would from a real keyboard, and to the window
        // itself when no child has the focus.
        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, key, modifiers);
    }
    void paintAPixel()
    {
        // Inverts the whole of glyph 'A' in one step, through the editor and not through a window.
        // The tests need no more than a changed font with something to undo.
        window->Editor.editGlyphs(Texts::InvertGlyph, {CapitalA}, [](FontDocument& f, int g) { return f.invertGlyph(g); });
    }
    QString work() const { return pathOf(QStringLiteral("WORK.DAT")); }

    FontDocument loaded;
};

TEST_F(WorkbenchInWindows, TheOverviewAndTheCanvasHaveTheMenusOfEveryWindow)
{
    // The list's type is spelled out because the two pointers have different classes, from which
    // the compiler could not deduce a common one.
    for (QWidget* shown : std::initializer_list<QWidget*>{workbench->overview(), workbench->canvas()}) {
        SCOPED_TRACE(shown->metaObject()->className());
        QStringList titles;
        for (const QAction* action : shown->findChild<QMenuBar*>()->actions())
            titles << action->text();
        EXPECT_EQ(titles, QStringList({Texts::FileMenu, Texts::EditMenu, Texts::GlyphMenu, Texts::WindowsMenu, Texts::HelpMenu}));
        EXPECT_EQ(entriesOf(menuOf(shown, Texts::FileMenu)),
                  QStringList({Texts::OpenAction, Texts::SaveAction, Texts::SaveAsAction, Texts::RecentFontsMenu,
                               Texts::ImportAction, Texts::CharacterMapAction, Texts::CloseWindowAction, Texts::QuitAction}));
        EXPECT_EQ(entriesOf(menuOf(shown, Texts::WindowsMenu)),
                  QStringList({Texts::MainWindowAction, Texts::PreviewTitle, Texts::OverviewTitle, Texts::CanvasTitle}));
        EXPECT_TRUE(entriesOf(menuOf(shown, Texts::GlyphMenu)).contains(Texts::ClearGlyph));
        EXPECT_EQ(entriesOf(menuOf(shown, Texts::HelpMenu)), QStringList({Texts::KeysAction, Texts::LanguageMenu, Texts::AboutAction}));
    }
    EXPECT_EQ(entriesOf(menuOf(workbench->overview(), Texts::EditMenu)),
              QStringList({Texts::UndoAction, Texts::RedoAction, Texts::CopyGlyph, Texts::PasteGlyph, Texts::SelectAllAction}));

    // The undo entry names the step it takes, and only while there is one.
    QAction* undo = menuOf(workbench->canvas(), Texts::EditMenu)->actions().first();
    // Loading a font leaves nothing to undo, so the entry starts disabled although the editor
    // already holds a document.
    EXPECT_FALSE(undo->isEnabled());
    paintAPixel();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Отменить: Инвертировать"));
    // The pointers themselves are compared: both menus hold the same QAction, so its text and
    // enabled state cannot differ between windows.
    EXPECT_EQ(menuOf(workbench->overview(), Texts::EditMenu)->actions().first(), undo) << "one action for every window";
}

TEST_F(WorkbenchInWindows, EveryWindowOpensTheOthersWithTheSameKeys)
{
    // The windows are given as functions because the text preview does not exist until the first
    // row opens it; a pointer stored in the table would have been read too early.
    struct Case {
        const char* name;
        std::function<QWidget*()> from;
        Qt::Key key;
        std::function<QWidget*()> opened;
    };
    const auto overview = [this]() -> QWidget* { return workbench->overview(); };
    const auto canvas = [this]() -> QWidget* { return workbench->canvas(); };
    const auto preview = [this]() -> QWidget* { return workbench->textPreview(); };
    // The order of the rows matters: the first opens the preview from which the second sends its
    // key.
    const Case cases[] = {
        {"F2 in the overview", overview, Qt::Key_F2, preview},
        {"F4 in the preview", preview, Qt::Key_F4, canvas},
        {"F3 in the canvas", canvas, Qt::Key_F3, overview},
        {"F2 in the canvas", canvas, Qt::Key_F2, preview},
        {"F4 in the overview", overview, Qt::Key_F4, canvas},
        {"F3 in the preview", preview, Qt::Key_F3, overview},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* from = c.from();
        // Stops before keyIn, which would use the pointer without a check.
        ASSERT_NE(from, nullptr);
        keyIn(from, c.key);
        ASSERT_NE(c.opened(), nullptr);
        EXPECT_TRUE(c.opened()->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(c.opened()));
    }
}

TEST_F(WorkbenchInWindows, CtrlSInAnyWindowWritesTheFontsOwnFileWithoutADialog)
{
    // Stays alive for the whole test, and its list must be empty at the end, which is how the test
    // knows that no save stopped to ask something.
    UnansweredDialogGuard guard(300ms);
    const auto preview = [this] {
        workbench->openTextPreview();
        return workbench->textPreview();
    };
    // The preview is opened while this list is being built, so all four windows are there before
    // the first save.
    for (QWidget* shown : std::initializer_list<QWidget*>{workbench->overview(), workbench->canvas(), preview(), window}) {
        SCOPED_TRACE(shown->metaObject()->className());
        // The log keeps growing from one round to the next. Remembering its length lets the check
        // below look at just the lines this save added.
        const int before = logLines().size();
        // Every round needs a fresh change, as the save of the round before left the font
        // unmodified.
        paintAPixel();
        ASSERT_TRUE(window->Editor.isModified());
        EXPECT_EQ(shownTitle(workbench->overview()), QStringLiteral("Обзор шрифта* {WORK.DAT}")) << "the mark before the file's name, so that the title still ends with the application's name";
        keyIn(shown, Qt::Key_S, Qt::ControlModifier);
        // The file is compared byte for byte with the current font written out again, so a save of
        // an older state would fail.
        EXPECT_EQ(readWholeFile(work()), writeFont(window->Editor.font()));
        EXPECT_FALSE(window->Editor.isModified());
        EXPECT_EQ(logLines().mid(before), QStringList({Texts::SaveStarted, Texts::SaveFinished}));
        EXPECT_EQ(shownTitle(workbench->overview()), QStringLiteral("Обзор шрифта {WORK.DAT}"));
    }
    EXPECT_EQ(guard.takeClosed(), QStringList());
}

TEST_F(WorkbenchInWindows, CtrlOAndCtrlMInTheOverviewAndTheCanvasOpenTheirDialogs)
{
    writeWholeFile(pathOf(QStringLiteral("NEXT.DAT")), writeFont(sampleFont(5)));
    // The answer has to be waiting before the key is sent: the key press returns after the dialog
    // has been dealt with, which is why the result can be checked on the very next line.
    auto load = answerNextFileDialog(pathOf(QStringLiteral("NEXT.DAT")));
    keyIn(workbench->overview(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(load->seen);
    // Height 5 instead of 8 shows that the chosen file has replaced WORK.DAT in the editor.
    EXPECT_EQ(window->Editor.font().FontHeight(), 5);
    EXPECT_EQ(shownTitle(workbench->canvas()), QStringLiteral("Холст {NEXT.DAT}"));

    QString mapTitle;
    // The first function accepts whichever dialog comes up; the second notes its title and rejects
    // it, without which the key press below would not return.
    answerNextModalDialog([](QDialog*) { return true; }, [&mapTitle](QDialog* dialog) {
        mapTitle = dialog->windowTitle();
        dialog->reject();
    });
    keyIn(workbench->canvas(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(mapTitle, Texts::CharacterMapTitle);
}

// A slip of the keyboard no longer costs another font: a save dialog given an existing file
// that is not the font's own asks, "Нет" by default, and goes back to the dialog.
TEST_F(WorkbenchInWindows, SaveAsOverAnotherFontAsksAndNoKeepsIt)
{
    const std::vector<std::uint8_t> other = writeFont(sampleFont(3));
    writeWholeFile(pathOf(QStringLiteral("OTHER.DAT")), other);
    paintAPixel();

    // These are filled in from inside the callbacks, as each dialog appears. They stay null if the
    // chain breaks off earlier, hence the null checks before their fields are read.
    std::shared_ptr<ShownMessageBox> question;
    std::shared_ptr<ShownDialog> again;
    // Three dialogs follow one another within a single key press: the file dialog, the question,
    // and the file dialog again. Each answer sets up the next, so that none is given to the wrong
    // dialog.
    answerNextFileDialog(pathOf(QStringLiteral("OTHER.DAT")), [&] {
        question = answerNextMessageBox(Texts::NoAnswer, [&] { again = answerNextFileDialog(QString()); });
    });
    keyIn(workbench->overview(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(question && question->seen);
    EXPECT_EQ(question->text, QStringLiteral("Файл OTHER.DAT уже существует. Заменить?"));
    EXPECT_EQ(question->defaultButton, Texts::NoAnswer);
    ASSERT_TRUE(again && again->seen) << "the dialog comes back";
    // Refusing must leave both sides as they were: the other font's bytes on disk and the unsaved
    // change in the editor.
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("OTHER.DAT"))), other);
    EXPECT_TRUE(window->Editor.isModified());

    // The same choice again, this time with a yes, so the one difference between the two runs is
    // the answer.
    answerNextFileDialog(pathOf(QStringLiteral("OTHER.DAT")), [] { answerNextMessageBox(Texts::YesAnswer); });
    keyIn(workbench->overview(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("OTHER.DAT"))), writeFont(window->Editor.font()));
    EXPECT_EQ(shownTitle(workbench->overview()), QStringLiteral("Обзор шрифта {OTHER.DAT}"));
    // The main window's caption names the font loaded, as it always did.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dravik - Font Editor {WORK.DAT}"));

    // Over the font's own file nothing is asked, and Ctrl+S now writes there.
    UnansweredDialogGuard guard(300ms);
    // Changes the font once more, so that the file can match it afterwards only if this save
    // really wrote.
    paintAPixel();
    saveFontFile(pathOf(QStringLiteral("OTHER.DAT")));
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("OTHER.DAT"))), writeFont(window->Editor.font()));
    // Changed again before Ctrl+S, to show that the plain save now goes to OTHER.DAT and no longer
    // to WORK.DAT.
    paintAPixel();
    keyIn(workbench->canvas(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("OTHER.DAT"))), writeFont(window->Editor.font()));
    EXPECT_EQ(guard.takeClosed(), QStringList());
}

TEST_F(WorkbenchInWindows, ASaveInPlaceAsksWhenAnotherProgramWroteTheFileSince)
{
    const std::vector<std::uint8_t> theirs = writeFont(sampleFont(2));
    // Written behind the editor's back after the load, with a font of height 2, so the file no
    // longer holds what the editor read.
    writeWholeFile(work(), theirs);
    paintAPixel();
    auto question = answerNextMessageBox(Texts::NoAnswer);
    keyIn(workbench->overview(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(question->seen);
    // After a no the foreign bytes are still there, and the edit is still pending for the second
    // attempt.
    EXPECT_EQ(readWholeFile(work()), theirs);
    answerNextMessageBox(Texts::YesAnswer);
    // The refusal is not remembered as consent: the same key asks again, and the yes then replaces
    // the file.
    keyIn(workbench->overview(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readWholeFile(work()), writeFont(window->Editor.font()));
}

TEST_F(WorkbenchInWindows, TheRecentFontsBringAFontBackAndDropOneThatIsGone)
{
    writeWholeFile(pathOf(QStringLiteral("SECOND.DAT")), writeFont(sampleFont(6)));
    answerNextFileDialog(pathOf(QStringLiteral("SECOND.DAT")));
    keyIn(workbench->overview(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(window->Editor.font().FontHeight(), 6);

    QMenu* recent = workbench->commands().recentFonts();
    // Builds the text a menu entry should have: its number counted from 1 and the canonical path
    // with the platform's separators. canonicalFilePath gives an empty string for a file that does
    // not exist, so this helper suits files still on disk.
    const auto entry = [](int number, const QString& path, bool gone) {
        return (gone ? Texts::RecentFontGone : Texts::RecentFont).arg(number).arg(QDir::toNativeSeparators(QFileInfo(path).canonicalFilePath()));
    };
    const QString second = pathOf(QStringLiteral("SECOND.DAT"));
    // exec blocks until the menu closes, so the choice is set up first. The result tells whether
    // the entry was found and chosen.
    const auto open = [&](const QString& choice) {
        activate(workbench->overview());
        auto chosen = chooseInNextMenu(choice);
        recent->exec(workbench->overview()->mapToGlobal(QPoint(10, 10)));
        return *chosen;
    };
    QStringList shown;
    // The entries are read on the next turn of the event loop, after the other handlers of
    // aboutToShow have run, so that a list rebuilt by one of them is seen complete.
    QObject::connect(recent, &QMenu::aboutToShow, recent, [&] { QTimer::singleShot(0, [&] { shown = entriesOf(recent); }); });

    // SECOND.DAT was loaded last and is number 1, which leaves WORK.DAT as number 2. Choosing it
    // loads it again, and the height goes back from 6 to 8.
    ASSERT_TRUE(open(entry(2, work(), false)));
    EXPECT_EQ(shown, QStringList({entry(1, second, false), entry(2, work(), false), Texts::ClearRecentFonts}));
    EXPECT_EQ(window->Editor.font().FontHeight(), 8);

    // Gone, it is listed as gone; chosen, the load refuses it as any and the list forgets it.
    const QString canonicalSecond = QFileInfo(second).canonicalFilePath();
    // The canonical path had to be taken before this line, since it cannot be worked out once the
    // file is gone.
    ASSERT_TRUE(QFile::remove(second));
    const int before = logLines().size();
    // Loading WORK.DAT again moved it to the top, so the missing font is now number 2.
    ASSERT_TRUE(open((Texts::RecentFontGone).arg(2).arg(QDir::toNativeSeparators(canonicalSecond))));
    EXPECT_EQ(logLines().mid(before), QStringList({Texts::OpenFailed}));
    EXPECT_EQ(window->Editor.font().FontHeight(), 8);
    ASSERT_TRUE(open(Texts::ClearRecentFonts));
    // What is compared is the menu as it was shown before the choice took effect: the failed load
    // has dropped SECOND.DAT, and WORK.DAT has not been cleared yet.
    EXPECT_EQ(shown, QStringList({entry(1, work(), false), Texts::ClearRecentFonts}));
    // This opening serves just to read the list after the clearing, so its result is not looked
    // at.
    open(QString());
    EXPECT_EQ(shown, QStringList({Texts::NoRecentFonts, Texts::ClearRecentFonts}));
}

TEST_F(WorkbenchInWindows, DeleteInTheCanvasClearsItsSelectionAndElseTheGlyph)
{
    GlyphCanvas* canvas = workbench->canvas()->canvas();
    GlyphRecord lit = loaded.glyph(CapitalA);
    // Sets all 16 columns of every row, so that whichever cell is cleared later stands out.
    lit.Rows.fill(0xFFFF);
    window->Editor.changeGlyph(QStringLiteral("lit"), CapitalA, lit);
    // The canvas works on the editor's current glyph, so 'A' has to be made current before the
    // keys and the mouse act on it.
    window->Editor.setCurrentGlyph(CapitalA);
    activate(workbench->canvas());
    // S picks the selection tool; with the pencil the drag below would paint. From (1, 1) to (2,
    // 2) it selects four cells, and (0, 0) and (3, 3) touch that box from outside.
    QTest::keyClick(canvas, Qt::Key_S);
    QTest::mousePress(canvas, Qt::LeftButton, {}, canvas->cellRect({1, 1}).center());
    QTest::mouseMove(canvas, canvas->cellRect({2, 2}).center());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvas->cellRect({2, 2}).center());
    ASSERT_TRUE(canvas->selection().has_value());

    QTest::keyClick(canvas, Qt::Key_Delete);
    const GlyphRecord& glyph = window->Editor.font().glyph(CapitalA);
    EXPECT_FALSE(glyph.pixel(1, 1));
    EXPECT_FALSE(glyph.pixel(2, 2));
    EXPECT_TRUE(glyph.pixel(0, 0)) << "only the selection is cleared";
    EXPECT_TRUE(glyph.pixel(3, 3));

    // Escape drops the selection, so that the same Delete key now applies to the whole glyph.
    QTest::keyClick(canvas, Qt::Key_Escape);
    ASSERT_FALSE(canvas->selection().has_value());
    QTest::keyClick(canvas, Qt::Key_Delete);
    // Compares the pixel rows with those of a blank record; the glyph's width is not part of this
    // check.
    EXPECT_EQ(window->Editor.font().glyph(CapitalA).Rows, GlyphRecord{}.Rows);
}

TEST_F(WorkbenchInWindows, CtrlQInAnyWindowClosesTheEditorAfterTheQuestion)
{
    // The question about unsaved changes needs a change to ask about.
    paintAPixel();
    auto question = answerNextMessageBox(Texts::CancelAnswer);
    keyIn(workbench->canvas(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(question->seen);
    EXPECT_TRUE(window->isVisible());
    // The change is still pending after the cancel, so the second Ctrl+Q asks again, and this time
    // the editor closes.
    answerNextMessageBox(Texts::DiscardAnswer);
    keyIn(workbench->overview(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WorkbenchInWindows, TheKeysOfAWindowAreListedInItsHelp)
{
    activate(workbench->canvas());
    auto keys = answerNextMessageBox();
    workbench->commands().showKeys()->trigger();
    ASSERT_TRUE(keys->seen);
    // One entry of each kind: a window, a file command, a glyph command and a tool of the canvas.
    for (const QString& entry : QStringList{Texts::PreviewTitle, Texts::SaveAsAction, Texts::ClearGlyph, Texts::PencilTool})
        EXPECT_TRUE(keys->text.contains(entry)) << entry.toStdString();
    EXPECT_TRUE(keys->text.contains(QStringLiteral("<td>F2</td>")));
}

} // namespace
