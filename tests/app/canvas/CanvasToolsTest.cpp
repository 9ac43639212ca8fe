/*
 * Drives the glyph canvas with simulated mouse, key and wheel events and checks the result from
 * several sides: the font's pixels as text, the colours drawn on the widget, and the number of
 * undo steps. A gesture is a press, moves and a release; the tests look at the font or the screen
 * between them where a preview or a stroke in progress matters. The text picture ends at the last
 * row with a lit cell, so a blank glyph is an empty list. Pure green is a lit cell and the dark
 * green (0, 85, 0) an unlit one.
 */
#include "CanvasFixture.h"

#include <QAction>
#include <QApplication>
#include <QWheelEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

namespace {

using CanvasTools = CanvasFixture;

// Needed only for rows above or between lit ones, as the picture leaves out the blank rows at its
// end.
const std::string Empty(GlyphColumns, '.');

TEST_F(CanvasTools, AFastPencilDragWithOneMoveLightsEveryCellOnTheWay)
{
    // The pointer jumps from column 0 to column 15 in a single move, so the 14 cells between are
    // lit only if the canvas joins the two positions.
    drag(Qt::LeftButton, {{10, 0}, {10, 15}});
    std::vector<std::string> expected(10, Empty);
    expected.push_back("################");
    EXPECT_EQ(picture(), expected);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(shownColour(10, 7), QColor(0, 255, 0));

    // The right button clears, along the whole segment as well.
    drag(Qt::RightButton, {{10, 3}, {10, 12}});
    // Columns 3 to 12, both ends included, are cleared: three cells stay on each side.
    expected.back() = "###..........###";
    EXPECT_EQ(picture(), expected);
    EXPECT_EQ(steps(), 2);
}

TEST_F(CanvasTools, ALineLightsTheDiagonalAndOneUndoTakesItAllAway)
{
    key(Qt::Key_L);
    ASSERT_EQ(canvas()->tool(), CanvasTool::Line);
    ASSERT_TRUE(window->toolAction(CanvasTool::Line)->isChecked());
    QTest::mousePress(canvas(), Qt::LeftButton, {}, centre(0, 0));
    QTest::mouseMove(canvas(), centre(3, 5));
    // The line runs from the press to the latest position only, so the cell of the earlier move,
    // (3, 5), must be unlit again.
    QTest::mouseMove(canvas(), centre(7, 7));
    // Only a preview while dragging: the font is untouched until the release.
    EXPECT_EQ(shownColour(7, 7), QColor(0, 255, 0));
    EXPECT_EQ(shownColour(3, 5), QColor(0, 85, 0));
    EXPECT_EQ(picture(), std::vector<std::string>{});
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, centre(7, 7));

    EXPECT_EQ(picture(), (std::vector<std::string>{"#...............", ".#..............", "..#.............",
                                                   "...#............", "....#...........", ".....#..........",
                                                   "......#.........", ".......#........"}));
    EXPECT_EQ(steps(), 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(picture(), std::vector<std::string>{});
    EXPECT_EQ(shownColour(4, 4), QColor(0, 85, 0));
    // The redo brings back the whole line, not just its last cell.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(glyph().pixel(4, 4));
}

TEST_F(CanvasTools, ShiftKeepsALineHorizontal)
{
    key(Qt::Key_L);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, centre(2, 1));
    // Two rows down and eight columns across: without Shift the line ends at (4, 9), with it the
    // end is brought to the row of the press, at (2, 9).
    QTest::mouseMove(canvas(), centre(4, 9));
    EXPECT_EQ(shownColour(2, 9), QColor(0, 85, 0));
    EXPECT_EQ(shownColour(4, 9), QColor(0, 255, 0));
    // No mouse move follows, so the key alone has to redraw the preview.
    QTest::keyPress(canvas(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(shownColour(2, 9), QColor(0, 255, 0)) << "the preview follows Shift";
    EXPECT_EQ(shownColour(4, 9), QColor(0, 85, 0));
    // The release carries Shift too, because its own modifiers settle what is drawn: columns 1 to
    // 9 of row 2.
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::ShiftModifier, centre(4, 9));
    QTest::keyRelease(canvas(), Qt::Key_Shift);
    EXPECT_EQ(picture(), (std::vector<std::string>{Empty, Empty, ".#########......"}));
}

// Every move of a drag says which keys are held, whichever window had the key's own press or
// release: the shape follows Shift from move to move, and the release decides what is drawn.
// The events come through the window, as the platform sends them.
TEST_F(CanvasTools, ShiftPressedOrLetGoDuringALineOrRectangleDragIsFollowedAtEachMove)
{
    // One mouse move with the modifier it reports, and two cells that tell the two shapes apart
    // after it.
    struct Move {
        Cell to;
        bool shift;
        // A cell the shape then shows lit, and one it shows unlit.
        Cell lit;
        Cell unlit;
    };
    // The state of Shift is given apart for the press, each move and the release, so a case can
    // make them disagree.
    struct Case {
        const char* name;
        int toolKey;
        Cell from;
        bool shiftAtPress;
        std::vector<Move> moves;
        bool shiftAtRelease;
        std::vector<std::string> picture;
    };
    const std::vector<Case> cases = {
        {"a line, Shift pressed during the drag, let go and pressed again",
         Qt::Key_L,
         {2, 1},
         false,
         {{{4, 9}, true, {2, 9}, {4, 9}}, {{4, 10}, false, {4, 10}, {2, 10}}, {{4, 9}, true, {2, 9}, {4, 9}}},
         true,
         {Empty, Empty, ".#########......"}},
        {"a line begun with Shift, let go during the drag and pressed again",
         Qt::Key_L,
         {2, 1},
         true,
         {{{4, 9}, false, {4, 9}, {2, 9}}, {{4, 8}, true, {2, 8}, {4, 8}}},
         true,
         {Empty, Empty, ".########......."}},
        {"a rectangle, filled while Shift is held",
         Qt::Key_R,
         {2, 2},
         false,
         {{{5, 6}, true, {3, 4}, {1, 4}}, {{5, 7}, false, {2, 7}, {3, 4}}},
         false,
         {Empty, Empty, "..######........", "..#....#........", "..#....#........", "..######........"}},
    };
    const QColor lit(0, 255, 0);
    // The events go to the native window and not to the canvas widget, so they take the route of
    // real input, modifiers included.
    QWindow* platformWindow = window->windowHandle();
    // Positions are then relative to the whole window, so the cell's centre is mapped from the
    // canvas to it.
    const auto inWindow = [this](Cell cell) { return canvas()->mapTo(window.get(), centre(cell.row, cell.col)); };
    const auto shiftIf = [](bool shift) { return shift ? Qt::ShiftModifier : Qt::NoModifier; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one glyph; each starts from a blank one, or its picture would hold the
        // shapes before it.
        editor.editGlyphs(QStringLiteral("blank"), {Glyph}, [](FontDocument& font, int glyph) { return font.clearGlyph(glyph); });
        key(c.toolKey);
        QTest::mousePress(platformWindow, Qt::LeftButton, shiftIf(c.shiftAtPress), inWindow(c.from));
        for (const Move& move : c.moves) {
            QTest::mouseEvent(QTest::MouseMove, platformWindow, Qt::NoButton, shiftIf(move.shift), inWindow(move.to));
            EXPECT_EQ(shownColour(move.lit.row, move.lit.col), lit) << "after the move to " << move.to.row << "," << move.to.col;
            EXPECT_NE(shownColour(move.unlit.row, move.unlit.col), lit) << "after the move to " << move.to.row << "," << move.to.col;
        }
        // Released where the last move ended. In the second case that is (4, 8) with Shift held,
        // which gives row 2 from column 1 to 8.
        QTest::mouseRelease(platformWindow, Qt::LeftButton, shiftIf(c.shiftAtRelease), inWindow(c.moves.back().to));
        EXPECT_EQ(picture(), c.picture);
    }
}

TEST_F(CanvasTools, ShiftFillsARectangleAndWithoutItOnlyTheOutline)
{
    key(Qt::Key_R);
    // Dragged up and to the left: the corners are put in order, giving rows 2 to 4 and columns 2
    // to 5.
    drag(Qt::LeftButton, {{4, 5}, {3, 3}, {2, 2}}, Qt::ShiftModifier);
    EXPECT_EQ(picture(), (std::vector<std::string>{Empty, Empty, "..####..........", "..####..........",
                                                   "..####.........."}));
    EXPECT_EQ(steps(), 1);
    // Without Shift only the border of the same 3 by 4 box is cleared, so its two inner cells, (3,
    // 3) and (3, 4), stay lit.
    drag(Qt::RightButton, {{2, 2}, {4, 5}});
    EXPECT_EQ(picture(), (std::vector<std::string>{Empty, Empty, Empty, "...##..........."}));
    EXPECT_EQ(steps(), 2);
}

TEST_F(CanvasTools, ADragThatChangesNothingLeavesNoStep)
{
    // The glyph is blank, so clearing finds nothing to change with the pencil, the rectangle or
    // the fill.
    drag(Qt::RightButton, {{0, 0}, {5, 5}});
    key(Qt::Key_R);
    drag(Qt::RightButton, {{1, 1}, {6, 9}});
    key(Qt::Key_F);
    QTest::mouseClick(canvas(), Qt::RightButton, {}, centre(3, 3));
    // The width guide taken and put back where it was.
    const int middle = centre(4, 0).y();
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(canvas()->guideX(8), middle));
    QTest::mouseMove(canvas(), QPoint(canvas()->guideX(11), middle));
    // The guide went to 11 on the way, but only the width at the release counts, and that is the 8
    // it began with.
    QTest::mouseMove(canvas(), QPoint(canvas()->guideX(8), middle));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(canvas()->guideX(8), middle));
    // An empty selection moved over empty cells.
    key(Qt::Key_S);
    drag(Qt::LeftButton, {{8, 8}, {9, 9}});
    // The selection itself may move; the pixels under it are the same before and after, so no step
    // is due.
    key(Qt::Key_Up);
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(editor.isModified());
}

TEST_F(CanvasTools, AFillStopsAtTheFontsHeight)
{
    // A full row 5 splits the glyph in two. This edit is a step of its own, which is why two are
    // counted below.
    editor.editGlyphs(QStringLiteral("wall"), {Glyph}, [](FontDocument& font, int glyph) { return font.setRow(glyph, 5, 0xFFFF); });
    key(Qt::Key_F);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, centre(8, 3));
    std::vector<std::string> expected(5, Empty);
    // The fill covers everything from below the wall down to the last row kept. A lit cell from
    // row Height on would make the picture longer and fail the comparison.
    expected.insert(expected.end(), Height - 5, "################");
    EXPECT_EQ(picture(), expected);
    EXPECT_EQ(steps(), 2);
    // The rows the file does not keep are shaded.
    EXPECT_NE(shownColour(Height, 3), QColor(0, 85, 0));
    EXPECT_EQ(shownColour(0, 3), QColor(0, 85, 0));
}

TEST_F(CanvasTools, TheArrowsMoveASelectionAndClearTheCellsItLeaves)
{
    drag(Qt::LeftButton, {{1, 1}, {1, 3}});
    drag(Qt::LeftButton, {{2, 1}, {2, 1}});
    key(Qt::Key_S);
    // Rows 0 to 2 and columns 0 to 3: a selection is its top left cell, then its rows and its
    // columns, here 3 and 4.
    drag(Qt::LeftButton, {{0, 0}, {2, 3}});
    ASSERT_EQ(canvas()->selection(), (CellBox{{0, 0}, 3, 4}));
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    // Each pixel is one cell right and one down, and the cells they left are clear, the old (1, 1)
    // among them.
    EXPECT_EQ(picture(), (std::vector<std::string>{Empty, Empty, "..###...........", "..#............."}));
    EXPECT_EQ(canvas()->selection(), (CellBox{{1, 1}, 3, 4}));
    // Two strokes and two arrows; dragging out the selection adds no step.
    EXPECT_EQ(steps(), 4);
    key(Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back the Down alone, so the pixels are still one column to the right.
    EXPECT_EQ(picture(), (std::vector<std::string>{Empty, "..###...........", "..#............."}));

    key(Qt::Key_Escape);
    EXPECT_FALSE(canvas()->selection());
    // With no selection left, an arrow must not shift the glyph.
    key(Qt::Key_Left);
    EXPECT_EQ(picture(), (std::vector<std::string>{Empty, "..###...........", "..#............."}));
}

TEST_F(CanvasTools, ASelectionStaysWholeOnTheGrid)
{
    drag(Qt::LeftButton, {{0, 15}, {1, 15}});
    key(Qt::Key_S);
    // The box touches the top and the right edge, so neither arrow below has room.
    drag(Qt::LeftButton, {{0, 14}, {1, 15}});
    const int before = steps();
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    // Refusing the whole move matters: pushing the box out would cut off the pixels at column 15.
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(canvas()->selection(), (CellBox{{0, 14}, 2, 2}));
}

TEST_F(CanvasTools, DraggingInsideASelectionMovesItsPixelsAsOneStep)
{
    drag(Qt::LeftButton, {{1, 1}, {2, 2}});
    key(Qt::Key_S);
    // With the selection tool a drag begun outside a selection marks one, and a drag begun inside
    // it moves the pixels. The same gesture from (1, 1) therefore means something else the second
    // time.
    drag(Qt::LeftButton, {{1, 1}, {2, 2}});
    const int before = steps();
    drag(Qt::LeftButton, {{1, 1}, {3, 4}, {5, 6}});
    // The move is from the press to the release, 4 rows down and 5 columns right, so (1, 1) lands
    // on (5, 6). The stop at (3, 4) leaves nothing behind.
    EXPECT_EQ(picture(), (std::vector<std::string>{Empty, Empty, Empty, Empty, Empty, "......#.........",
                                                   ".......#........"}));
    EXPECT_EQ(canvas()->selection(), (CellBox{{5, 6}, 2, 2}));
    EXPECT_EQ(steps(), before + 1);
}

TEST_F(CanvasTools, DeleteClearsTheSelectionOnly)
{
    drag(Qt::LeftButton, {{0, 0}, {0, 5}});
    key(Qt::Key_S);
    drag(Qt::LeftButton, {{0, 1}, {0, 3}});
    key(Qt::Key_Delete);
    // Columns 1 to 3 are cleared; the lit cells at 0, 4 and 5 lie outside the selection.
    EXPECT_EQ(picture(), (std::vector<std::string>{"#...##.........."}));
}

TEST_F(CanvasTools, ACopiedSelectionIsOnTheClipboardCutToItAndPastesUnderThePointer)
{
    drag(Qt::LeftButton, {{0, 0}, {1, 1}});
    key(Qt::Key_S);
    drag(Qt::LeftButton, {{0, 0}, {1, 2}});
    key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // Two rows of three cells, with the empty third column kept: the copy is cut to the selection
    // and not to its lit cells.
    EXPECT_EQ(data->text(), QStringLiteral("#..\n.#.\n"));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // One image pixel for each cell. The size and the pixel positions are x first, the reverse of
    // the row and column order used for cells.
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::white));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-dravik-glyph")));

    // A move with no button held only places the pointer; the cell under it becomes the top left
    // one of what is pasted.
    QTest::mouseMove(canvas(), centre(6, 10));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(glyph().pixel(6, 10));
    EXPECT_TRUE(glyph().pixel(7, 11));
    EXPECT_FALSE(glyph().pixel(6, 11));
    // What was pasted becomes the selection, in the size of the copy, so the arrows can move it at
    // once.
    EXPECT_EQ(canvas()->selection(), (CellBox{{6, 10}, 2, 3}));
}

TEST_F(CanvasTools, TextThatIsNoPictureOfCellsPastesNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(steps(), 0);
}

TEST_F(CanvasTools, DraggingTheWidthGuideSetsTheWidthAsOneStep)
{
    const int middle = canvas()->cellRect({8, 0}).center().y();
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(canvas()->guideX(8), middle));
    QTest::mouseMove(canvas(), QPoint(canvas()->guideX(9), middle));
    // Three pixels beyond the guide's place for 12 must still give 12, as the width is a whole
    // number of cells.
    QTest::mouseMove(canvas(), QPoint(canvas()->guideX(12) + 3, middle));
    EXPECT_EQ(glyph().Width, 8) << "the width is set at the release";
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(canvas()->guideX(12) + 3, middle));
    EXPECT_EQ(glyph().Width, 12);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(picture(), std::vector<std::string>{}) << "a drag of the guide paints nothing";
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(glyph().Width, 8);
}

TEST_F(CanvasTools, AWidthBeyondTheCellsShowsTheGuideAtTheEdgeWithAMark)
{
    // 20 is wider than the 16 columns, so the guide has no cell border to stand on.
    editor.editGlyphs(QStringLiteral("wide"), {Glyph}, [](FontDocument& font, int glyph) { return font.setWidth(glyph, 20); });
    const QImage shot = canvas()->grab().toImage();
    const QRect last = canvas()->cellRect({0, 15});
    const int edge = canvas()->guideX(GlyphColumns);
    // QRect's right() is the last pixel inside, so the guide stands on the first pixel after
    // column 15.
    EXPECT_EQ(edge, last.right() + 1);
    // Looked at five cells further down, away from the mark at the top, to see the guide itself.
    EXPECT_EQ(shot.pixelColor(edge, last.center().y() + 5 * last.height()), QColor(255, 160, 0));
    EXPECT_EQ(shot.pixelColor(edge + 4, last.top() + 6), QColor(255, 160, 0)) << "the mark beside the guide";
    // A width of 16 puts the guide in the same place, but it is the true one there, so the mark
    // must go.
    editor.editGlyphs(QStringLiteral("narrow"), {Glyph}, [](FontDocument& font, int glyph) { return font.setWidth(glyph, 16); });
    EXPECT_NE(canvas()->grab().toImage().pixelColor(edge + 4, last.top() + 6), QColor(255, 160, 0));
}

TEST_F(CanvasTools, TheCellsAreSquaresOnAOnePixelGridInTheMatrixColours)
{
    drag(Qt::LeftButton, {{0, 0}, {0, 0}});
    const QRect first = canvas()->cellRect({0, 0});
    const QRect next = canvas()->cellRect({1, 1});
    EXPECT_EQ(first.width(), 16);
    EXPECT_EQ(first.height(), 16);
    // 16 pixels of cell and one of grid line, in both directions.
    EXPECT_EQ(next.topLeft() - first.topLeft(), QPoint(17, 17));
    const QImage shot = canvas()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(first.center()), QColor(0, 255, 0));
    EXPECT_EQ(shot.pixelColor(next.center()), QColor(0, 85, 0));
    const QColor line = shot.pixelColor(first.right() + 1, first.center().y());
    EXPECT_NE(line, QColor(0, 255, 0));
    EXPECT_NE(line, QColor(0, 85, 0));
    // Whatever the window's shape.
    window->resize(900, 300);
    // Lets the new size reach the canvas before the cells are measured again.
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas()->cellRect({0, 0}).size(), QSize(16, 16));
}

TEST_F(CanvasTools, EachToolHasItsKey)
{
    // The pencil comes last because the canvas starts with it: at the head of the list its check
    // would pass even if the key did nothing.
    const std::vector<std::pair<int, CanvasTool>> keys{{Qt::Key_L, CanvasTool::Line},
                                                        {Qt::Key_R, CanvasTool::Rectangle},
                                                        {Qt::Key_F, CanvasTool::Fill},
                                                        {Qt::Key_S, CanvasTool::Selection},
                                                        {Qt::Key_P, CanvasTool::Pencil}};
    for (const auto& [pressed, tool] : keys) {
        key(pressed);
        EXPECT_EQ(canvas()->tool(), tool);
        EXPECT_TRUE(window->toolAction(tool)->isChecked());
        // Exactly one tool's action may be checked at a time.
        for (const auto& [otherKey, other] : keys)
            EXPECT_EQ(window->toolAction(other)->isChecked(), other == tool);
        EXPECT_FALSE(window->toolAction(tool)->icon().pixmap(16).isNull());
    }
}

TEST_F(CanvasTools, TheZoomKeysAndTheWheelStayWithinEightToFortyEightAndAreRemembered)
{
    key(Qt::Key_Plus, Qt::ControlModifier);
    // The sizes go from 16 to 24, back to 16 and then to 11.
    EXPECT_EQ(canvas()->cellSize(), 24);
    key(Qt::Key_Minus, Qt::ControlModifier);
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(canvas()->cellSize(), 11);
    // More presses than are needed, so the size has to stop at the limit and not just reach it.
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(canvas()->cellSize(), GlyphCanvas::SmallestCell);
    for (int i = 0; i < 10; ++i) {
        // Worked out anew for each notch, since the cell's centre moves as the cells grow.
        const QPointF at = centre(0, 0);
        // An angle of 120 is one notch of an ordinary wheel; with Ctrl held it zooms.
        QWheelEvent notch(at, canvas()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas(), &notch);
    }
    EXPECT_EQ(canvas()->cellSize(), GlyphCanvas::LargestCell);
    EXPECT_EQ(canvas()->cellRect({0, 0}).size(), QSize(48, 48));

    // A second window over the same editor is told nothing of the size, so it must find the one
    // kept by the first.
    GlyphCanvasWindow reopened(editor, commands, nullptr);
    EXPECT_EQ(reopened.canvas()->cellSize(), GlyphCanvas::LargestCell);
}

TEST_F(CanvasTools, TheCanvasFollowsTheCurrentGlyph)
{
    editor.editGlyphs(QStringLiteral("B"), {Glyph + 1}, [](FontDocument& font, int glyph) { return font.setPixel(glyph, 3, 3, true); });
    // The neighbouring glyph was edited, so the one on the canvas must look as before.
    EXPECT_EQ(shownColour(3, 3), QColor(0, 85, 0));
    editor.setCurrentGlyph(Glyph + 1);
    EXPECT_EQ(shownColour(3, 3), QColor(0, 255, 0));
    drag(Qt::LeftButton, {{4, 4}, {4, 4}});
    // A stroke after the switch goes to the glyph now shown.
    EXPECT_TRUE(editor.font().pixel(Glyph + 1, 4, 4));
}

TEST_F(CanvasTools, AnUndoInTheMiddleOfAStrokeTakesWhatWasPaintedAndTheRestIsAStepOfItsOwn)
{
    QTest::mousePress(canvas(), Qt::LeftButton, {}, centre(1, 1));
    QTest::mouseMove(canvas(), centre(1, 4));
    // The undo comes with the button still held and takes away the four cells of row 1.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(picture(), std::vector<std::string>{});
    QTest::mouseMove(canvas(), centre(3, 4));
    QTest::mouseMove(canvas(), centre(3, 6));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, centre(3, 6));
    // The rest of the stroke starts from the pointer's last cell, (1, 4), which is therefore lit
    // again, and goes on through (3, 4) to (3, 6).
    EXPECT_EQ(picture(), (std::vector<std::string>{Empty, "....#...........", "....#...........", "....###........."}));
    // The part undone is gone from the history, and the rest is one step, not one for each move.
    EXPECT_EQ(editor.doneSteps(), 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(picture(), std::vector<std::string>{});
}

TEST_F(CanvasTools, AStrokeWhoseReleaseCannotComeIsEndedWithWhatItPainted)
{
    QTest::mousePress(canvas(), Qt::LeftButton, {}, centre(1, 1));
    QTest::mouseMove(canvas(), centre(1, 4));
    // A hidden window gets no release, so hiding has to end the stroke itself and keep its cells
    // as a step.
    window->hide();
    EXPECT_FALSE(editor.strokeInProgress());
    EXPECT_EQ(picture(), (std::vector<std::string>{Empty, ".####..........."}));
    EXPECT_EQ(steps(), 1);
    // Lets go of the simulated button, so it is not still held when the next test begins.
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, centre(1, 4));
}

} // namespace
