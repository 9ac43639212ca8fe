// The glyph operations of the overview through the real windows and real input: on every selected
// glyph as one step, from the menus and the context menu, with their questions and log lines.

#include "GlyphOperationActions.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "GlyphOperations.h"
#include "OverviewFixture.h"
#include "Bytes.h"
#include "DialogDriver.h"
#include "GlyphOperationCases.h"
#include "ProgramRun.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>

namespace {

// Glyphs are numbered from FirstCode and not by character code: 'A' is 65 - 33 = 32.
constexpr int CapitalA = 'A' - FirstCode;

// Checks the result twice: against the companion program run on the same file, and against
// autoWidthGlyph itself, so an error shared by both programs' callers would still show.
TEST_F(OverviewInWindow, AutoWidthOfARowOfGlyphsIsOneStepAndGivesTheCompanionsWidths)
{
    clickCell('0' - FirstCode);
    clickCell('9' - FirstCode, Qt::ShiftModifier);
    // Counted after the clicks, so only the operation can add to it. Ten glyphs changed must give
    // one step, not ten.
    const int steps = window->Editor.stepCount();

    overview->operations()->autoWidthAction()->trigger();

    EXPECT_EQ(window->Editor.stepCount(), steps + 1);
    // FONT.DAT still holds the font as loaded, because the editor's change was not saved. The
    // companion takes character codes, 48-57, where the overview takes glyph numbers 15 to 24.
    const ProgramRun companion = runProgram(DRAVIK_FONT, {"edit", pathOf("FONT.DAT").toStdString(), "-o",
                                                          pathOf("EDITED.DAT").toStdString(), "--only", "48-57",
                                                          "--auto-width"});
    ASSERT_EQ(companion.ExitCode, 0) << companion.Stderr;
    const auto read = readFont(fileBytes(pathOf("EDITED.DAT").toStdString()));
    ASSERT_TRUE(read.has_value()) << read.error().message;
    const FontDocument& edited = *read;
    // Goes over the whole font, so a glyph changed outside the selected digits fails too.
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        EXPECT_EQ(font().glyph(glyph), edited.glyph(glyph)) << glyph;
    for (int glyph = '0' - FirstCode; glyph <= '9' - FirstCode; ++glyph)
        EXPECT_EQ(font().glyph(glyph), autoWidthGlyph(loaded.glyph(glyph), DefaultAutoWidthGap)) << glyph;

    // One undo has to bring all ten glyphs back, which it can do only if they were changed as one
    // step.
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(font().FontTable(), loaded.FontTable());
}

// The overview and the main window have separate action objects but share the chosen gap: it is
// picked in one and used by the plain auto width of the other.
TEST_F(OverviewInWindow, TheGapChosenIsAppliedAndRememberedForTheNextAutoWidth)
{
    clickCell(CapitalA);
    QMenu* gaps = overview->operations()->autoWidthGapMenu();
    // The menu's fourth entry applies a gap of 3.
    gaps->actions().at(3)->trigger();
    EXPECT_EQ(font().glyph(CapitalA), autoWidthGlyph(loaded.glyph(CapitalA), 3));

    clickCell(CapitalA + 1);
    window->GlyphOperations->autoWidthAction()->trigger();
    EXPECT_EQ(font().glyph(CapitalA + 1), autoWidthGlyph(loaded.glyph(CapitalA + 1), 3)) << "the main window's menu too";
    EXPECT_EQ(window->GlyphOperations->rememberedGap(), 3);
}

TEST_F(OverviewInWindow, BoldLeavesAGlyphThatWouldLoseAPixelAndSaysSoInTheLog)
{
    // Bold adds a pixel to the right of each one, so "#.#" becomes "####". The middle glyph has
    // its pixel in column 15, the last of a 16-bit row, and there is no column 16 to take the new
    // one.
    const std::vector<GlyphRecord> drawn = {drawnGlyph({"#.#", ".#"}, 4), drawnGlyph({"...............#"}, 16),
                                            drawnGlyph({"", "###"}, 3)};
    for (int i = 0; i < int(drawn.size()); ++i)
        window->Editor.changeGlyph(QStringLiteral("drawn"), CapitalA + i, drawn[std::size_t(i)]);
    // Copied after the drawing, so the comparison starts from the drawn glyphs and not from the
    // loaded font.
    const FontDocument before = font();
    clickCell(CapitalA);
    clickCell(CapitalA + 2, Qt::ShiftModifier);

    overview->operations()->boldAction()->trigger();

    // The glyphs on both sides of the refused one are still made bold: one that does not fit is
    // skipped and does not stop the rest. boldGlyph is dereferenced for these two only, as it has
    // a result for them.
    EXPECT_EQ(font().glyph(CapitalA), *boldGlyph(before.glyph(CapitalA)));
    EXPECT_EQ(font().glyph(CapitalA + 1), before.glyph(CapitalA + 1));
    EXPECT_EQ(font().glyph(CapitalA + 2), *boldGlyph(before.glyph(CapitalA + 2)));
    EXPECT_EQ(logLines().back(), QStringLiteral("Жирный: Символ №66 'B' оставлен как был, пиксель в столбце 15 вышел бы за край."));
}

TEST_F(OverviewInWindow, TheContextMenuActsOnEverySelectedGlyph)
{
    clickCell(CapitalA);
    clickCell(CapitalA + 5, Qt::ControlModifier);
    // Armed before the click, as the menu takes over the input once it is open.
    const auto chosen = chooseInNextMenu(QStringLiteral("Инвертировать"));
    // Sent to the window and not to the grid, because Qt makes the context menu event from a right
    // click at the window; a click sent straight to a widget is a mouse event only. The glyph
    // under it is already selected, and the selection of two must survive the click.
    QTest::mouseClick(overview->windowHandle(), Qt::RightButton, {}, grid()->mapTo(overview, cellOf(CapitalA + 5)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return *chosen; }, 2000));

    // The same inversions on a copy of the loaded font; comparing whole tables also shows that the
    // four glyphs between the two stayed as they were.
    FontDocument expected = loaded;
    expected.invertGlyph(CapitalA);
    expected.invertGlyph(CapitalA + 5);
    EXPECT_EQ(font().FontTable(), expected.FontTable());
}

// Three cases of count: two onto two go in order, two onto three are refused as a whole, and one
// onto three is repeated on each.
TEST_F(OverviewInWindow, CopiedGlyphsPasteInOrderOntoAsManyOrOneOntoEach)
{
    clickCell(CapitalA);
    clickCell(CapitalA + 1, Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    clickCell(CapitalA + 10);
    clickCell(CapitalA + 11, Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    // Rows are compared and not whole records, since source and target stand for different
    // characters, 65 and 75 here.
    EXPECT_EQ(font().glyph(CapitalA + 10).Rows, loaded.glyph(CapitalA).Rows);
    EXPECT_EQ(font().glyph(CapitalA + 11).Rows, loaded.glyph(CapitalA + 1).Rows);

    // Two copied onto three: refused, and said so.
    clickCell(CapitalA + 20);
    clickCell(CapitalA + 22, Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    // None of the three may change, not even the first two, for which there were glyphs to paste.
    for (int glyph = CapitalA + 20; glyph <= CapitalA + 22; ++glyph)
        EXPECT_EQ(font().glyph(glyph), loaded.glyph(glyph)) << glyph;
    EXPECT_TRUE(logLines().back().startsWith(QStringLiteral("Вставка: скопировано символов 2, выбрано 3")));

    clickCell(CapitalA + 3);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    clickCell(CapitalA + 20);
    clickCell(CapitalA + 22, Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    for (int glyph = CapitalA + 20; glyph <= CapitalA + 22; ++glyph)
        EXPECT_EQ(font().glyph(glyph).Rows, loaded.glyph(CapitalA + 3).Rows) << glyph;
}

// A copy of several glyphs has to survive the clipboard's signal about that same copy, but must
// give way when the content really comes from elsewhere.
TEST_F(OverviewInWindow, CopiedGlyphsOutliveALateClipboardChangeAndEndWithAnotherCopy)
{
    clickCell(CapitalA);
    clickCell(CapitalA + 1, Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    // On Windows the clipboard tells of our own copy only later, through the event loop.
    emit QGuiApplication::clipboard()->dataChanged();
    // Lets whatever the signal has queued run before the paste, which would otherwise come too
    // early to be affected.
    QCoreApplication::processEvents();
    clickCell(CapitalA + 10);
    clickCell(CapitalA + 11, Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(font().glyph(CapitalA + 10).Rows, loaded.glyph(CapitalA).Rows);
    EXPECT_EQ(font().glyph(CapitalA + 11).Rows, loaded.glyph(CapitalA + 1).Rows);

    // Another program's copy replaces ours: its text goes onto every target.
    QGuiApplication::clipboard()->setText(QStringLiteral("#\n"));
    clickCell(CapitalA + 20);
    clickCell(CapitalA + 21, Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    // The text "#" is one glyph with its top left pixel lit. Were the two glyphs copied earlier
    // still in use, each target would get its own sample glyph instead.
    for (const int glyph : {CapitalA + 20, CapitalA + 21})
        EXPECT_EQ(font().glyph(glyph).Rows, drawnGlyph({"#"}, 0).Rows) << glyph;
}

TEST_F(OverviewInWindow, TheNewOperationsAreInTheGlyphMenusOnTheCurrentGlyph)
{
    QStringList texts;
    // An entry that opens a submenu is named by the submenu's title, the others by their own text.
    for (const QAction* action : window->GlyphMenu->actions())
        texts << (action->menu() ? action->menu()->title() : action->text());
    for (const QString& text : {QStringLiteral("Автоширина"), QStringLiteral("Ширина…"), QStringLiteral("Жирный"),
                                QStringLiteral("Обзор шрифта")})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();

    // Two neighbours get the same drawing, so that a bold reaching past the current glyph would
    // show on the other one.
    const GlyphRecord drawn = drawnGlyph({"#..#", ".#"}, 5);
    window->Editor.editGlyphs(QStringLiteral("drawn"), {CapitalA + 3, CapitalA + 4},
                              [&](FontDocument& f, int g) { return f.setGlyph(g, drawn); });
    clickGlyph(CapitalA + 4);
    // The fixture left the overview active, and a shortcut reaches only the active window.
    ASSERT_TRUE(reactivateWindow());
    QTest::keyClick(window->FontMatrixList, Qt::Key_B, Qt::ControlModifier);
    // Each pixel gains one to its right: "#..#" becomes "##.##" and ".#" becomes ".##". The width
    // grows by one with them, from 5 to 6.
    EXPECT_EQ(font().glyph(CapitalA + 4).Rows, drawnGlyph({"##.##", ".##"}, 0).Rows);
    EXPECT_EQ(font().glyph(CapitalA + 4).Width, 6);
    EXPECT_EQ(font().glyph(CapitalA + 3).Rows, drawn.Rows) << "only the current glyph";
}

// A width can go up to 255, while the slider ends at 16. The font must keep the 200 even though
// the slider can only stand at its end.
TEST_F(OverviewInWindow, OneWidthUpTo255ForAllSelectedGlyphsWithTheSliderAtSixteen)
{
    clickCell(CapitalA);
    clickCell(CapitalA + 3, Qt::ShiftModifier);
    // Armed before the action is triggered, since the dialog is modal. The test for QInputDialog
    // makes the cast in the answer valid.
    answerNextModalDialog([](QDialog* dialog) { return qobject_cast<QInputDialog*>(dialog) != nullptr; },
                          [](QDialog* dialog) {
                              auto* input = static_cast<QInputDialog*>(dialog);
                              EXPECT_EQ(input->intMaximum(), 255);
                              EXPECT_EQ(input->intMinimum(), 0);
                              input->setIntValue(200);
                              input->accept();
                          });

    overview->operations()->widthAction()->trigger();

    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const bool selected = glyph >= CapitalA && glyph <= CapitalA + 3;
        EXPECT_EQ(font().glyph(glyph).Width, selected ? 200 : loaded.glyph(glyph).Width) << glyph;
        EXPECT_EQ(font().glyph(glyph).Rows, loaded.glyph(glyph).Rows) << glyph;
    }
    // The last glyph clicked stays current after the operation, so the slider's position below is
    // for a glyph that now has width 200.
    EXPECT_EQ(window->Editor.currentGlyph(), CapitalA + 3);
    EXPECT_EQ(window->iSlider->Position(), 16.0);
    // Offscreen the dialog's closing does not always give the activation back.
    activateOverview();
    // The undo key goes to the grid, so the overview has to be active again; one undo takes back
    // all four widths.
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(font().FontTable(), loaded.FontTable());
}

} // namespace
