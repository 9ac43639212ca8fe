// The import dialog from the window: what OK gives against the companion's import, Cancel, undo.

#include "ImportDialogFixture.h"

#include "Texts.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {

// Slots count from FirstCode, so a character becomes a slot by subtraction. Texts and the
// companion's arguments name the same glyph by its code, 65.
constexpr int CapitalA = 'A' - FirstCode;

// The name becomes part of the test's name, so it must be unique in the suite and hold letters,
// digits or underscores alone.
struct SourceCase {
    const char* name;
    std::string file;
    int pixelSize;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the same namespace as
// SourceCase; without it a failure would print the struct's raw bytes.
void PrintTo(const SourceCase& source, std::ostream* out)
{
    *out << source.name;
}

// WithParamInterface adds only GetParam. TestWithParam would bring a second testing::Test base
// beside the one ImportDialogTest already has.
class ImportFromFile : public ImportDialogTest, public testing::WithParamInterface<SourceCase> {};

// The fonts of the companion's own tests: two bitmap strikes and a TrueType face rendered.
INSTANTIATE_TEST_SUITE_P(DebianFonts, ImportFromFile,
                         testing::Values(SourceCase{"Fixed9x15", debianfonts::Fixed9x15, 15},
                                         SourceCase{"Terminus16", debianfonts::Terminus16, 16},
                                         SourceCase{"DejaVuSans9", debianfonts::DejaVuSans, 9}),
                         [](const testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST_P(ImportFromFile, OkGivesTheCompanionsImportIntoTheOpenFontAsOneStep)
{
    SKIP_WITHOUT_FONT(GetParam().file);
    // Taken before the dialog opens, so that lines from the fixture's own load do not count as the
    // import's.
    const QStringList logBefore = logLines();
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        chooseSourceFile(dialog, GetParam().file);
        typePixelSize(dialog, GetParam().pixelSize);
        EXPECT_TRUE(dialog.problemLabel()->text().isEmpty()) << dialog.problemLabel()->text().toStdString();
        click(dialog.okButton());
    }));
    // No expected font is stored: the companion imports the same file at the same size, and the
    // two results must be equal.
    EXPECT_EQ(openDocument(), companionImport(GetParam().file, {"--size", std::to_string(GetParam().pixelSize)}));
    // This holds only while the fixture's font has another height than all three sources; a new
    // fixture font must keep that.
    EXPECT_NE(window->Editor.font().FontHeight(), loaded.FontHeight()) << "the source's height is taken";
    EXPECT_EQ(window->Editor.stepCount(), 1);
    EXPECT_EQ(logLines(), logBefore + QStringList({Texts::ImportStarted, Texts::ImportFinished}));
    EXPECT_TRUE(window->Editor.isModified());
}

TEST_F(ImportDialogTest, OnlyTheSelectedGlyphIsImportedWithTheSourcesHeight)
{
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    // Selected before the dialog opens, since the dialog's second choice names the glyph that is
    // current in the list.
    clickGlyph(CapitalA);
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        // All glyphs is the choice at the start even with a glyph selected, so the test has to
        // switch it.
        EXPECT_TRUE(dialog.allGlyphsButton()->isChecked());
        EXPECT_EQ(dialog.selectedGlyphButton()->text(), QStringLiteral("только выбранный: Символ №65 'A'"));
        chooseSourceFile(dialog, debianfonts::Fixed9x15);
        click(dialog.selectedGlyphButton());
        click(dialog.okButton());
    }));
    // The companion takes the character's code here, not the slot.
    EXPECT_EQ(openDocument(), companionImport(debianfonts::Fixed9x15, {"--only", "65"}));
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        if (glyph != CapitalA) {
            EXPECT_EQ(window->Editor.font().glyph(glyph), loaded.glyph(glyph)) << glyph;
        }
    }
    // Without this an import that changed no glyph would get through the loop above.
    EXPECT_NE(window->Editor.font().glyph(CapitalA), loaded.glyph(CapitalA));
    EXPECT_EQ(window->FontMatrixList->currentRow(), CapitalA);
}

TEST_F(ImportDialogTest, CancelAfterAPreviewChangesNothing)
{
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    const QStringList logBefore = logLines();
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        chooseSourceFile(dialog, debianfonts::Fixed9x15);
        EXPECT_TRUE(dialog.okButton()->isEnabled());
        // The preview already holds a font of 15 rows, so Cancel has a finished result to throw
        // away.
        EXPECT_EQ(dialog.result().Font.FontHeight(), 15);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }));
    EXPECT_EQ(window->Editor.font(), loaded);
    // An equal font alone would not show a step that changed nothing but still sits in the undo
    // history.
    EXPECT_EQ(window->Editor.stepCount(), 0);
    EXPECT_EQ(logLines(), logBefore);
    EXPECT_FALSE(window->Editor.isModified());
}

TEST_F(ImportDialogTest, OneUndoTakesTheWholeImportBackAndRedoBringsItAgain)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        chooseSourceFile(dialog, debianfonts::Terminus16);
        click(dialog.okButton());
    }));
    // A copy, because undo and redo change the editor's own font underneath.
    const FontDocument imported = window->Editor.font();
    ASSERT_NE(imported, loaded);

    // Sent to whatever has the focus, so this also needs the focus to be back in the window once
    // the dialog has closed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Editor.font(), loaded);
    // Undoing back to the loaded state also clears the modified mark, not just the pixels.
    EXPECT_FALSE(window->Editor.isModified());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->Editor.font(), imported);
}

TEST_F(ImportDialogTest, TheListsMenuEntryOpensTheDialog)
{
    QListWidget* list = window->FontMatrixList;
    bool opened = false;
    // This and the dialog's answer below wait for the next menu and the next dialog, so both are
    // set up before the click that brings them.
    const auto chosen = chooseInNextMenu(Texts::ImportAction);
    answerNextModalDialog([](QDialog* dialog) { return qobject_cast<FontImportDialog*>(dialog) != nullptr; },
                          [&opened](QDialog* dialog) {
                              opened = true;
                              dialog->reject();
                          });
    // The click goes to the native window, because a right click sent straight to a widget by
    // QTest makes no context menu event. The item's rectangle is in the viewport's coordinates and
    // has to be mapped to the window's.
    const QPoint at = list->viewport()->mapTo(window, list->visualItemRect(list->currentItem()).center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    // QTest's own QTRY macros report to QTest, not to this test: wait, then check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 2000));
    EXPECT_TRUE(*chosen);
    EXPECT_EQ(workbench->commands().import()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    EXPECT_EQ(window->Editor.font(), loaded);
}

// Before any load the document is the all-zero font; an import goes into it as into any open font,
// and the list comes so that the glyphs can be seen and edited.
class ImportBeforeALoad : public WindowFixture {};

TEST_F(ImportBeforeALoad, GoesIntoTheBlankDocumentAndFillsTheList)
{
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    // Written before the import changes the document: the companion needs the same blank font as
    // its target further down.
    writeWholeFile(pathOf(QStringLiteral("BLANK.DAT")), writeFont(window->Editor.font()));
    bool opened = false;
    answerNextModalDialog([](QDialog* dialog) { return qobject_cast<FontImportDialog*>(dialog) != nullptr; },
                          [&opened](QDialog* shown) {
                              opened = true;
                              auto& dialog = *static_cast<FontImportDialog*>(shown);
                              // With nothing loaded the list has no current glyph that could be
                              // imported alone.
                              EXPECT_FALSE(dialog.selectedGlyphButton()->isEnabled());
                              answerNextFileDialog(QString::fromStdString(debianfonts::Fixed9x15));
                              QTest::mouseClick(dialog.chooseFileButton(), Qt::LeftButton);
                              // OK stays disabled while a preview is being computed, so a click
                              // before this wait ends would do nothing.
                              EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.previewPending(); }, 20000));
                              QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
                          });
    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(reactivateWindow());
    ASSERT_TRUE(opened);

    // The bare file names are relative to the fixture's folder, where BLANK.DAT was written above.
    const ProgramRun run = runProgram(DRAVIK_FONT, {"import", debianfonts::Fixed9x15, "-o", "EXPECTED.DAT", "--into", "BLANK.DAT",
                                                    "--height", "15"},
                                      folder.path().toStdString());
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    // The document is compared as the bytes it would be saved as, against the companion's file.
    EXPECT_EQ(writeFont(window->Editor.font()), readWholeFile(pathOf(QStringLiteral("EXPECTED.DAT"))));
    EXPECT_EQ(window->FontMatrixList->count(), GlyphCount);
    EXPECT_EQ(window->FontMatrixList->currentRow(), 0);
    EXPECT_TRUE(window->Editor.isModified());
}

} // namespace
