// The overview through the real windows and real input: opening it, choosing and selecting
// glyphs, operations on the selection as one step, drags, and following every change.

#include "ShownTitle.h"
#include "TiLedMatrix.h"
#include "FontFormat.h"
#include "OverviewFixture.h"
#include "DialogDriver.h"
#include "GlyphOperationCases.h"

#include <QFontInfo>
#include <QListWidget>
#include <QMenu>

namespace {

// Glyphs are numbered by code minus FirstCode, so this is the index of the glyph for 'A', and
// CapitalA + 1 is 'B'.
constexpr int CapitalA = 'A' - FirstCode;

TEST_F(OverviewInWindow, F3OpensANonModalWindowOfTheMainWindowAndAgainRaisesTheSameOne)
{
    EXPECT_TRUE(overview->isVisible());
    EXPECT_EQ(overview->parentWidget(), window);
    EXPECT_EQ(overview->windowType(), Qt::Window);
    EXPECT_FALSE(overview->isModal());
    EXPECT_EQ(shownTitle(overview), QStringLiteral("Обзор шрифта {FONT.DAT}"));
    EXPECT_EQ(overview->focusWidget(), grid());
    overview->hide();
    ASSERT_TRUE(reactivateWindow());
    QTest::keyClick(window->FontMatrixList, Qt::Key_F3);
    EXPECT_EQ(workbench->overview(), overview);
    EXPECT_TRUE(overview->isVisible());
    // The search covers children at any depth, so a second overview would give 2 here even if the
    // workbench still returned the first one.
    EXPECT_EQ(window->findChildren<FontOverviewWindow*>().size(), 1);
    // The glyph menus of the list and the matrix open it too.
    EXPECT_TRUE(window->GlyphMenu->actions().contains(workbench->commands().showOverview()));
}

TEST_F(OverviewInWindow, CellsAreLaidOutAsTheSheetAndWrapToNoFewerThanEightColumns)
{
    // Room for about twenty cells, to show that the columns stop at 16 instead of filling the
    // width.
    overview->resize(grid()->cellSize().width() * 20, overview->height());
    QTest::qWait(20);
    EXPECT_EQ(grid()->columns(), 16);
    // Code c at column c mod 16 of row c / 16 - 2.
    for (const int code : {33, 47, 48, 65, 126}) {
        // 47 and 48 stand on either side of a row's end: 47 is column 15 of row 0, 48 is column 0
        // of row 1. Code 65 gives column 1 of row 2.
        const QRect cell = grid()->cellRect(code - FirstCode);
        EXPECT_EQ(cell.left() / cell.width(), code % 16) << code;
        EXPECT_EQ(cell.top() / cell.height(), code / 16 - 2) << code;
        EXPECT_EQ(grid()->glyphAt(cell.center()), code - FirstCode) << code;
    }
    // Glyph 0 is in column 1 of the first row, so one cell to its left is still inside the grid,
    // in a place that no glyph fills.
    EXPECT_EQ(grid()->glyphAt(grid()->cellRect(0).center() - QPoint(grid()->cellSize().width(), 0)), -1) << "the space";

    overview->resize(grid()->cellSize().width() * 3, overview->height());
    QTest::qWait(20);
    EXPECT_EQ(grid()->columns(), 8);
    const QSize cell = grid()->cellSize();
    overview->scaleBox()->setValue(5);
    EXPECT_GT(grid()->cellSize().width(), cell.width()) << "the cells keep their scale";
    EXPECT_EQ(grid()->columns(), 8);
}

// Left of the first column or above the first row the grid's coordinates are negative, and a
// division by the cell's size would round them into the first column or row (a point just left of
// the second row would pick the last glyph of the first). A press only gets there when it is sent
// to the grid itself; a drag held from a cell gets there through the window, which hands every
// move and the release to the grid that took the press.
TEST_F(OverviewInWindow, APressOrADropLeftOfOrAboveTheGridPicksNoGlyph)
{
    const QSize cell = grid()->cellSize();
    const struct {
        const char* where;
        QPoint at;
    } outside[] = {
        {"left of the second row", QPoint(-3, cell.height() + cell.height() / 2)},
        {"above the fourth column", QPoint(3 * cell.width() + cell.width() / 2, -3)},
        {"left of and above the first cell", QPoint(-3, -3)},
    };
    const int from = CapitalA;
    ASSERT_TRUE(grid()->visibleRegion().contains(cellOf(from))) << "the drag starts where the user sees it";
    clickCell(from);
    for (const auto& [where, at] : outside) {
        SCOPED_TRACE(where);
        QTest::mousePress(grid(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid(), Qt::LeftButton, {}, at);
        EXPECT_EQ(window->Editor.currentGlyph(), from);
        EXPECT_EQ(grid()->selectedGlyphs(), std::vector<int>{from});

        // Events for the window handle are in the window's coordinates, so points of the grid are
        // mapped before they are sent.
        const auto inWindow = [this](QPoint point) { return grid()->mapTo(overview, point); };
        QTest::mousePress(overview->windowHandle(), Qt::LeftButton, {}, inWindow(cellOf(from)));
        // Two moves with the button held: the first goes half of the way, so the drag is under way
        // before the pointer leaves the grid.
        QTest::mouseMove(overview->windowHandle(), inWindow((cellOf(from) + at) / 2));
        QTest::mouseMove(overview->windowHandle(), inWindow(at));
        QTest::mouseRelease(overview->windowHandle(), Qt::LeftButton, {}, inWindow(at));
        EXPECT_FALSE(window->Editor.isModified()) << "no glyph was copied";
        EXPECT_EQ(window->Editor.currentGlyph(), from);
    }
}

TEST_F(OverviewInWindow, AClickOnACellShowsTheGlyphInTheMainWindowAsAClickOnItsLine)
{
    clickCell(CapitalA);

    EXPECT_EQ(window->Editor.currentGlyph(), CapitalA);
    EXPECT_EQ(window->FontMatrixList->currentRow(), CapitalA);
    EXPECT_TRUE(window->FontMatrixList->item(CapitalA)->isSelected());
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 16; ++col)
            ASSERT_EQ(matrixShows(row, col), loaded.pixel(CapitalA, row, col)) << row << "," << col;
    EXPECT_EQ(grid()->selectedGlyphs(), std::vector<int>{CapitalA});

    // And the other way: a click on a line of the list moves the overview's selection.
    clickGlyph(CapitalA + 5);
    EXPECT_EQ(grid()->selectedGlyphs(), std::vector<int>{CapitalA + 5});
}

TEST_F(OverviewInWindow, TypingACharacterOrALetterOfTheMapMakesItsGlyphCurrent)
{
    QTest::keyClicks(grid(), QStringLiteral("q"));
    EXPECT_EQ(window->Editor.currentGlyph(), 'q' - FirstCode);
    EXPECT_EQ(window->FontMatrixList->currentRow(), 'q' - FirstCode);

    // Ж is put at the code of F, so typing it must choose the slot of F.
    CharacterMap map;
    map.assign('F', U'Ж');
    window->Editor.setCharacterMap(map, std::nullopt);
    // A key of a Cyrillic layout: its text, which QTest's own table of keys lacks.
    QTest::sendKeyEvent(QTest::Press, grid(), Qt::Key_unknown, QStringLiteral("Ж"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, grid(), Qt::Key_unknown, QStringLiteral("Ж"), Qt::NoModifier);
    EXPECT_EQ(window->Editor.currentGlyph(), 'F' - FirstCode);
    // This test assigns nothing to %, so it is found by its own code although a map is set.
    QTest::keyClicks(grid(), QStringLiteral("%"));
    EXPECT_EQ(window->Editor.currentGlyph(), '%' - FirstCode);
}

TEST_F(OverviewInWindow, ArrowsHomeAndEndMoveTheCurrentGlyph)
{
    clickCell(CapitalA);
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_EQ(window->Editor.currentGlyph(), CapitalA + 1);
    // Down steps by one shown row, so the distance is read from the grid, whose columns depend on
    // the window's width.
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(window->Editor.currentGlyph(), CapitalA + 1 + grid()->columns());
    QTest::keyClick(grid(), Qt::Key_Home);
    EXPECT_EQ(window->Editor.currentGlyph(), 0);
    // Left at the first glyph stays there: it neither wraps to the last glyph nor gives -1.
    QTest::keyClick(grid(), Qt::Key_Left);
    EXPECT_EQ(window->Editor.currentGlyph(), 0);
    QTest::keyClick(grid(), Qt::Key_End);
    EXPECT_EQ(window->Editor.currentGlyph(), GlyphCount - 1);
    EXPECT_EQ(grid()->selectedGlyphs(), std::vector<int>{GlyphCount - 1});
}

TEST_F(OverviewInWindow, ShiftArrowsAndDeleteClearExactlyTheSelectedGlyphsAndOneUndoRestoresThemAll)
{
    clickCell(CapitalA);
    // Three steps from A make a selection of four glyphs, as the starting one is included.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(grid(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid()->selectedGlyphs(), (std::vector<int>{CapitalA, CapitalA + 1, CapitalA + 2, CapitalA + 3}));
    const int steps = window->Editor.stepCount();

    QTest::keyClick(grid(), Qt::Key_Delete);

    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const bool selected = glyph >= CapitalA && glyph <= CapitalA + 3;
        EXPECT_EQ(font().glyph(glyph).Rows, selected ? GlyphRecord{}.Rows : loaded.glyph(glyph).Rows) << glyph;
        EXPECT_EQ(font().glyph(glyph).Width, loaded.glyph(glyph).Width) << glyph;
    }
    EXPECT_EQ(window->Editor.stepCount(), steps + 1);

    // The four glyphs were cleared in one step, so a single undo has to bring back the table and
    // the unmodified state with it.
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(font().FontTable(), loaded.FontTable());
    EXPECT_FALSE(window->Editor.isModified());
}

TEST_F(OverviewInWindow, ShiftClickExtendsCtrlClickTogglesAndCtrlASelectsAll)
{
    clickCell(CapitalA);
    clickCell(CapitalA + 2, Qt::ShiftModifier);
    EXPECT_EQ(grid()->selectedGlyphs(), (std::vector<int>{CapitalA, CapitalA + 1, CapitalA + 2}));
    // A+1 is selected and drops out, A+9 is not and joins: A, A+1, A+2 becomes A, A+2, A+9.
    clickCell(CapitalA + 1, Qt::ControlModifier);
    clickCell(CapitalA + 9, Qt::ControlModifier);
    EXPECT_EQ(grid()->selectedGlyphs(), (std::vector<int>{CapitalA, CapitalA + 2, CapitalA + 9}));
    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid()->selectedGlyphs().size(), std::size_t(GlyphCount));
}

TEST_F(OverviewInWindow, ADragCopiesAGlyphAndACtrlDragSwapsTwoEachAsOneStep)
{
    const int from = CapitalA;
    const int to = CapitalA + 20;
    const int steps = window->Editor.stepCount();

    dragCell(from, to);

    EXPECT_EQ(font().glyph(to).Rows, loaded.glyph(from).Rows);
    EXPECT_EQ(font().glyph(to).Width, loaded.glyph(from).Width);
    EXPECT_EQ(font().glyph(from), loaded.glyph(from));
    EXPECT_EQ(window->Editor.stepCount(), steps + 1);

    // The swap uses two glyphs that the copy did not touch, so they can still be compared with the
    // loaded font, and undoing one step can be told from undoing both.
    dragCell(from + 1, from + 2, Qt::ControlModifier);

    EXPECT_EQ(font().glyph(from + 1).Rows, loaded.glyph(from + 2).Rows);
    EXPECT_EQ(font().glyph(from + 1).Width, loaded.glyph(from + 2).Width);
    EXPECT_EQ(font().glyph(from + 2).Rows, loaded.glyph(from + 1).Rows);
    EXPECT_EQ(font().glyph(from + 2).Width, loaded.glyph(from + 1).Width);
    EXPECT_EQ(window->Editor.stepCount(), steps + 2);
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(font().glyph(from + 1), loaded.glyph(from + 1));
    EXPECT_EQ(font().glyph(from + 2), loaded.glyph(from + 2));
    EXPECT_EQ(font().glyph(to).Rows, loaded.glyph(from).Rows) << "the copy is a step of its own";
}

TEST_F(OverviewInWindow, FollowsAPaintedCellAndItsUndo)
{
    clickCell(CapitalA);
    // Painting a lit pixel would leave nothing to see, so two dark ones are looked for in the top
    // row. Each point holds the column as x and the row as y.
    std::vector<QPoint> unlit;
    for (int col = 0; col < 16 && unlit.size() < 2; ++col)
        if (!loaded.pixel(CapitalA, 0, col))
            unlit.push_back({col, 0});
    ASSERT_EQ(unlit.size(), 2u);
    ASSERT_TRUE(reactivateWindow());
    // A first stroke makes the font modified, which repaints every cell for its mark; the second
    // shows whether the cell follows by itself.
    clickPixel(Qt::LeftButton, unlit[0].y(), unlit[0].x());
    ASSERT_TRUE(overviewShows(CapitalA, unlit[0].y(), unlit[0].x()));
    // The second pixel must still be dark here, or the check after the second stroke would prove
    // nothing.
    ASSERT_FALSE(overviewShows(CapitalA, unlit[1].y(), unlit[1].x()));

    clickPixel(Qt::LeftButton, unlit[1].y(), unlit[1].x());
    EXPECT_TRUE(overviewShows(CapitalA, unlit[1].y(), unlit[1].x()));

    QTest::keyClick(window->FontMatrixList, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(overviewShows(CapitalA, unlit[1].y(), unlit[1].x()));
    EXPECT_TRUE(overviewShows(CapitalA, unlit[0].y(), unlit[0].x()));
}

TEST_F(OverviewInWindow, TheCellsFollowTheHeightAndTheGridsFace)
{
    const QSize eightRows = grid()->cellSize();
    // Going from eight rows to five takes away three rows of scale() screen pixels each: at scale
    // 4 the cell becomes 12 pixels lower. The label's part keeps its height.
    window->Editor.setHeight(5);
    EXPECT_EQ(grid()->cellSize().height(), eightRows.height() - 3 * grid()->scale());
    const QRect last = grid()->cellRect(GlyphCount - 1);
    EXPECT_EQ(last.size(), grid()->cellSize());
    EXPECT_EQ(grid()->glyphAt(last.center()), GlyphCount - 1);

    QFont larger = grid()->font();
    // The size is asked of QFontInfo because QFont::pixelSize() gives -1 for a font set in points.
    larger.setPixelSize(3 * QFontInfo(larger).pixelSize());
    grid()->setFont(larger);
    const QSize inLarger = grid()->cellSize();
    EXPECT_GT(inLarger.width(), eightRows.width()) << "the labels' room";
    EXPECT_GT(inLarger.height(), eightRows.height() - 3 * grid()->scale());
    // The minimum has to grow with the cells, or the grid could become too narrow for its fewest
    // columns.
    EXPECT_GE(grid()->minimumSize().width(), GlyphGridView::FewestColumns * inLarger.width());
}

// The labels are laid out once and kept: a map or a face set later must show as in a grid made
// anew with it.
TEST_F(OverviewInWindow, TheLabelsFollowTheCharacterMapAndTheFace)
{
    // Grabs the bottom strip of a cell, where its label is: with a cell 40 high and text 12 high
    // the top edge moves down by 24, which leaves 16 pixels.
    const auto labelOf = [](GlyphGridView& grid, int glyph) {
        const QRect cell = grid.cellRect(glyph);
        return grid.grab(cell.adjusted(0, cell.height() - grid.fontMetrics().height() - 4, 0, 0)).toImage();
    };
    // Makes the reference image: a new grid on the same editor with the same face, colour, scale
    // and size lays out its label from the map in force at the call. So it has to be called after
    // the change under test.
    const auto labelAnew = [&](int glyph) {
        GlyphGridView fresh(window->Editor, grid()->parentWidget());
        fresh.setFont(grid()->font());
        fresh.setLitColour(window->iLedMatrix->IndicatorActiveColor());
        fresh.setScale(grid()->scale());
        fresh.resize(grid()->size());
        // The resize reaches a widget not shown only as it is painted: then its columns are the grid's.
        fresh.grab();
        return labelOf(fresh, glyph);
    };
    const int glyph = 'F' - FirstCode;
    grid()->setFocus();
    window->Editor.setCurrentGlyph('Z' - FirstCode);
    const QImage before = labelOf(*grid(), glyph);

    CharacterMap map;
    map.assign('F', U'Ж');
    window->Editor.setCharacterMap(map, std::nullopt);
    const QImage mapped = labelOf(*grid(), glyph);
    // The first check shows that the kept label was replaced, the second that the replacement is
    // right.
    EXPECT_NE(mapped, before);
    EXPECT_EQ(mapped, labelAnew(glyph));

    QFont bold = grid()->font();
    bold.setBold(true);
    grid()->setFont(bold);
    const QImage inBold = labelOf(*grid(), glyph);
    EXPECT_NE(inBold, mapped);
    EXPECT_EQ(inBold, labelAnew(glyph));
}

TEST_F(OverviewInWindow, FollowsTheHeightAndALoad)
{
    window->Editor.setHeight(5);
    EXPECT_EQ(grid()->pixelBox(0).height(), 5 * grid()->scale());

    FontDocument other = sampleFont(12);
    // Only the twelfth row has a lit pixel, in column 3. At the height of 5 that row is outside
    // the glyph, so seeing the pixel needs both the new font and its new height.
    other.setGlyph(CapitalA, drawnGlyph({"", "", "", "", "", "", "", "", "", "", "", "...#"}, 9));
    ASSERT_TRUE(reactivateWindow());
    // The height change left the font modified, so the load asks about saving. The box holds up
    // the load until it is answered, so the answer is arranged beforehand.
    answerNextMessageBox(QStringLiteral("Не сохранять"));
    loadFontFile(writeFont(other), QStringLiteral("OTHER.DAT"));
    ASSERT_EQ(font().FontHeight(), 12);
    EXPECT_EQ(grid()->pixelBox(0).height(), 12 * grid()->scale());
    EXPECT_TRUE(overviewShows(CapitalA, 11, 3));
    EXPECT_FALSE(overviewShows(CapitalA, 11, 2));
}

TEST_F(OverviewInWindow, TheScaleIsRememberedForTheNextWindow)
{
    overview->scaleBox()->setValue(6);
    EXPECT_EQ(grid()->scale(), 6);
    // The second window is built on the same editor while the first still exists. Its box and its
    // grid are both checked, since a box set without the grid would show a scale that the cells do
    // not have.
    FontOverviewWindow another(window->Editor, workbench->commands(), window);
    EXPECT_EQ(another.scaleBox()->value(), 6);
    EXPECT_EQ(another.grid()->scale(), 6);
}

} // namespace
