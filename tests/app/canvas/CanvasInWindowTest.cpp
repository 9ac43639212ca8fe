/*
 * Checks that the canvas and the main window stay in step, since both show and change the same
 * glyph of one editor. The tests draw, select, undo, zoom or drag the width guide on the canvas
 * and look at the matrix, sliders and label of the main window, and some go the other way. What
 * the canvas shows is read from a picture of the screen, so a missing repaint fails as surely as a
 * wrong pixel. The last test uses the editor before any font is loaded.
 */
#include "ShownTitle.h"
#include "GlyphCanvasWindow.h"
#include "CanvasFixture.h"
#include "CanvasInWindowFixture.h"
#include "TForm1.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "DialogDriver.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

TEST_F(CanvasInWindow, F4OpensTheCanvasAsAResizableWindowBesideTheMainOne)
{
    EXPECT_EQ(shownTitle(workbench->canvas()), QStringLiteral("Холст {FONT.DAT}"));
    EXPECT_TRUE(workbench->canvas()->isVisible());
    EXPECT_EQ(workbench->canvas()->windowModality(), Qt::NonModal);
    EXPECT_TRUE(workbench->canvas()->isWindow());
    EXPECT_NE(workbench->canvas()->minimumSize(), workbench->canvas()->maximumSize());
    // A second F4 shows the same window again.
    GlyphCanvasWindow* first = workbench->canvas();
    // Hidden, not destroyed, so that comparing the pointers afterwards shows whether F4 reused the
    // window or made a new one.
    first->hide();
    ASSERT_TRUE(reactivateWindow());
    QTest::keyClick(window->FontMatrixList, Qt::Key_F4);
    EXPECT_EQ(workbench->canvas(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(CanvasInWindow, TheGlyphMenusOfTheListAndTheMatrixOpenIt)
{
    workbench->canvas()->close();
    ASSERT_TRUE(reactivateWindow());
    // Set up before the click that opens the menu. The two waits below give the choice and the
    // window up to two seconds each.
    const auto chosen = chooseInNextMenu(QStringLiteral("Холст"));
    clickPixel(Qt::RightButton, 4, 4, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&chosen] { return *chosen; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return workbench->canvas()->isVisible(); }, 2000));
    EXPECT_TRUE(window->GlyphMenu->actions().contains(workbench->commands().showCanvas()));
    EXPECT_FALSE(matrixShows(4, 4)) << "the menu's click paints nothing";
}

TEST_F(CanvasInWindow, AFastPencilDragWithOneMoveShowsAllSixteenCellsInBothWindows)
{
    // The pointer jumps from column 0 to column 15 in one move, so the pencil has to fill in the
    // 14 cells between. The whole stroke counts as one step.
    drag(Qt::LeftButton, {{10, 0}, {10, 15}});
    std::vector<Cell> row;
    for (int col = 0; col < GlyphColumns; ++col)
        row.push_back({10, col});
    expectBothShow(row);
    EXPECT_EQ(window->Editor.stepCount(), 1);
}

TEST_F(CanvasInWindow, ALineLightsTheDiagonalAndOneUndoTakesItAwayInBothWindows)
{
    key(Qt::Key_L);
    // The line runs from the press to the release: the cells (2, 5) and (5, 4) on the way change
    // the preview and must leave nothing behind.
    drag(Qt::LeftButton, {{0, 0}, {2, 5}, {5, 4}, {7, 7}});
    std::vector<Cell> diagonal;
    for (int i = 0; i < 8; ++i)
        diagonal.push_back({i, i});
    expectBothShow(diagonal);
    key(Qt::Key_Z, Qt::ControlModifier);
    expectBothShow({});
    // With its one step undone, the font counts as unmodified again and not as changed twice.
    EXPECT_FALSE(window->Editor.isModified());
}

TEST_F(CanvasInWindow, AFilledRectangleShowsInTheMainMatrixAtOnce)
{
    key(Qt::Key_R);
    // Shift makes the rectangle a filled one: rows 1 to 3 by columns 2 to 4 are nine cells, and
    // (2, 3) in the middle tells it from an outline.
    drag(Qt::LeftButton, {{1, 2}, {3, 4}}, Qt::ShiftModifier);
    std::vector<Cell> cells;
    for (int row = 1; row <= 3; ++row)
        for (int col = 2; col <= 4; ++col)
            cells.push_back({row, col});
    expectBothShow(cells);
}

TEST_F(CanvasInWindow, AFillStopsAtTheHeightTheMainWindowSets)
{
    // Height 6 on the main window's slider: the canvas shades from row 6 on.
    window->iSliderY->SetPosition(6);
    // With height 6 the glyph uses rows 0 to 5, so row 6 is the first one shaded and row 5 the
    // last in the plain unlit colour.
    EXPECT_NE(canvasShows(6, 0), Unlit);
    EXPECT_EQ(canvasShows(5, 0), Unlit);
    key(Qt::Key_F);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, centre(2, 2));
    std::vector<Cell> kept;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < GlyphColumns; ++col)
            kept.push_back({row, col});
    for (const Cell cell : kept)
        EXPECT_TRUE(matrixShows(cell.row, cell.col));
    EXPECT_FALSE(matrixShows(6, 0));
    // Looks into the font as well, because a pixel set below the height might not be noticed on
    // the screen.
    EXPECT_EQ(glyph().Rows[6], 0u);
}

TEST_F(CanvasInWindow, ASelectionMovedByTheArrowsShowsInTheMainMatrix)
{
    // The pencil lights row 2, columns 2 to 4, before S changes the tool. The selection around it
    // is larger, so empty cells move along. Two steps down and one to the left bring the pixels to
    // row 4, columns 1 to 3.
    drag(Qt::LeftButton, {{2, 2}, {2, 4}});
    key(Qt::Key_S);
    drag(Qt::LeftButton, {{1, 1}, {3, 5}});
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Left);
    expectBothShow({{4, 1}, {4, 2}, {4, 3}});
}

TEST_F(CanvasInWindow, DraggingTheWidthGuideMovesTheMainWindowsSlider)
{
    const int middle = centre(5, 0).y();
    // The fixture gives each glyph the width 9, so that is where the guide has to be grabbed. The
    // height within the cell row stays the same during the drag.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(canvas()->guideX(9), middle));
    QTest::mouseMove(canvas(), QPoint(canvas()->guideX(7), middle));
    QTest::mouseMove(canvas(), QPoint(canvas()->guideX(4), middle));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(canvas()->guideX(4), middle));
    EXPECT_EQ(glyph().Width, 4);
    EXPECT_EQ(window->iSlider->Position(), 4);
    EXPECT_EQ(window->Label2->text(), QStringLiteral("4x12"));
    // The widths 7 and 4 passed in one drag make a single step, so the undo below goes straight
    // back to 9 and does not stop at 7.
    EXPECT_EQ(window->Editor.stepCount(), 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->iSlider->Position(), 9);

    // And the other way: the slider moves the guide.
    window->iSlider->SetPosition(12);
    // One picture serves both checks, so the guide is seen at 12 and gone from 9 at the same
    // moment.
    const QImage shot = canvasOnScreen();
    const auto guideShownAt = [&](int width) {
        return shot.pixelColor(canvas()->mapTo(workbench->canvas(), QPoint(canvas()->guideX(width), middle))) == QColor(255, 160, 0);
    };
    EXPECT_TRUE(guideShownAt(12));
    EXPECT_FALSE(guideShownAt(9));
}

TEST_F(CanvasInWindow, APixelPaintedOnTheMainMatrixShowsOnTheCanvasAtOnce)
{
    // The canvas stays the active window, so that nothing but the change repaints it.
    clickPixel(Qt::LeftButton, 3, 6);
    EXPECT_EQ(canvasShows(3, 6), Lit);
}

TEST_F(CanvasInWindow, AGlyphCopiedInTheMainWindowPastesOnTheCanvasAtItsTopLeft)
{
    ASSERT_TRUE(reactivateWindow());
    clickPixel(Qt::LeftButton, 0, 0);
    // Row 11 and column 15 are the far corner of a glyph of height 12, so a copy that cuts off an
    // edge would lose this pixel.
    clickPixel(Qt::LeftButton, 11, 15);
    QTest::keyClick(window->FontMatrixList, Qt::Key_C, Qt::ControlModifier);
    clickGlyph(CapitalA + 1);
    QApplication::setActiveWindow(workbench->canvas());
    key(Qt::Key_V, Qt::ControlModifier);
    const GlyphRecord& pasted = window->Editor.font().glyph(CapitalA + 1);
    EXPECT_EQ(pasted.Rows, glyph().Rows);
    // The pasted block stays selected: 12 rows by 16 columns from the top left, the full height
    // and not just the box around the two pixels.
    EXPECT_EQ(canvas()->selection(), (CellBox{{0, 0}, FontHeight, GlyphColumns}));
    expectBothShow({{0, 0}, {11, 15}});
}

TEST_F(CanvasInWindow, TheCanvasFollowsTheGlyphChosenInTheList)
{
    // Two separate strokes make two steps, so that one undo can take back the second and leave the
    // first.
    drag(Qt::LeftButton, {{0, 0}, {0, 0}});
    drag(Qt::LeftButton, {{1, 1}, {1, 1}});
    ASSERT_TRUE(reactivateWindow());
    clickGlyph(CapitalA + 1);
    // The next glyph is empty, so a canvas still showing 'A' would have this cell lit.
    EXPECT_EQ(canvasShows(0, 0), Unlit);
    // An undo selects the glyph it changes, and the canvas goes with it: it shows the first
    // stroke still there and the second undone.
    QTest::keyClick(window->FontMatrixList, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Editor.currentGlyph(), CapitalA);
    EXPECT_EQ(canvasShows(0, 0), Lit);
    EXPECT_EQ(canvasShows(1, 1), Unlit);
    EXPECT_EQ(window->FontMatrixList->currentRow(), CapitalA);
}

TEST_F(CanvasInWindow, TheZoomKeysChangeTheCellsWithinTheirRange)
{
    // From 16 one step up gives 24; two steps down then pass 16 again and end at 11.
    key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(canvas()->cellSize(), 24);
    EXPECT_EQ(canvas()->cellRect({0, 0}).size(), QSize(24, 24));
    key(Qt::Key_Minus, Qt::ControlModifier);
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(canvas()->cellSize(), 11);
    // The last cell lies furthest from the corner, where a cell size left over from before the
    // zoom would miss by the most. It can be painted although row 15 is below the height of 12.
    drag(Qt::LeftButton, {{15, 15}, {15, 15}});
    EXPECT_TRUE(matrixShows(15, 15)) << "the cells under the pointer follow the zoom";
}

} // namespace

namespace {

TEST_F(CanvasBeforeALoad, OpensEmptyAndPaintsNothingUntilAFontIsLoaded)
{
    // F4 works without a font: the canvas opens, and what has to be refused is the editing.
    QTest::keyClick(window->FontMatrixList, Qt::Key_F4);
    ASSERT_TRUE(workbench->canvas());
    GlyphCanvas* canvas = workbench->canvas()->canvas();
    const QPoint cell = canvas->cellRect({2, 2}).center();
    // Tries a pencil click, a paste and a fill in turn; none of them may leave a step or mark the
    // font as modified.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, cell);
    QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(canvas, Qt::Key_F);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, cell);
    EXPECT_EQ(window->Editor.stepCount(), 0);
    EXPECT_FALSE(window->Editor.isModified());
}

} // namespace
