/*
 * Checks undo and redo as the user meets them: strokes on the matrix, slider keys, loads and
 * saves, followed by Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z. The fixture loads a font with awkward widths
 * and a few blank glyphs and keeps it in loaded, the state that undoing everything must restore.
 * Tests look at the document and its step count as well as at the widgets, since an undo has to
 * bring both back. The last test works without a loaded font.
 */
#include "TForm1.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {

constexpr int CapitalA = 'A' - FirstCode;

class History : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        FontDocument font = sampleFont(12);
        font.setWidth(CapitalA, 0);  // a width no slider can show
        // Past the other end: the slider stops at 16, so the stored width and the shown one
        // differ.
        font.setWidth(CapitalA + 1, 200);
        // Blank glyphs to paint on, and one full row to paint off.
        for (const int glyph : {2, 3, 40})
            font.setGlyph(glyph, GlyphRecord{});
        // All 16 columns of row 0 are lit, so that the right button, which turns pixels off, has
        // something to change.
        font.setRow(2, 0, 0xFFFF);
        loadFontFile(writeFont(font));
        loaded = window->Editor.font();
    }

    // The keys go to whatever has the focus: the shortcuts are the window's.
    void undo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
    // QApplication::focusWidget() is null when no widget has the focus, so these helpers need an
    // active window with a focused widget.
    void redo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier); }
    void redoWithShift() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    FontDocument loaded;
};

TEST_F(History, AStrokeIsUndoneAndRedoneAsOneStep)
{
    clickGlyph(3);
    // Cells are given as row and column; the four belong to one press, drag and release.
    stroke(Qt::LeftButton, {{2, 1}, {2, 2}, {2, 3}, {3, 3}});
    const FontDocument painted = window->Editor.font();
    // If the stroke had changed nothing, the undo below would pass without proving anything.
    ASSERT_NE(painted, loaded);
    for (const auto& [row, col] : {std::pair{2, 1}, {2, 2}, {2, 3}, {3, 3}})
        ASSERT_TRUE(painted.pixel(3, row, col));

    undo();
    EXPECT_EQ(window->Editor.font(), loaded);
    EXPECT_FALSE(matrixShows(2, 2));
    EXPECT_FALSE(window->Editor.isModified());
    redo();
    EXPECT_EQ(window->Editor.font(), painted);
    EXPECT_TRUE(matrixShows(2, 2));
    EXPECT_TRUE(previewShows(3, 3));
    undo();
    redoWithShift();
    EXPECT_EQ(window->Editor.font(), painted);
    // Undo and redo move along the history and add nothing to it.
    EXPECT_EQ(window->Editor.stepCount(), 1);
}

// Releasing the first of two held buttons ends the stroke; the click of the second one, released
// where it was pressed, still paints and must be undoable like any other edit.
TEST_F(History, TheClickOfASecondButtonReleasedAfterTheStrokeEndedIsAStepOfItsOwn)
{
    clickGlyph(3);
    // Glyph 3 is blank, so the right button's stroke finds no pixel to turn off. The left button
    // goes down while it is held, and the right one's release at 7,7 ends the stroke with nothing
    // recorded.
    pressPixel(Qt::RightButton, 5, 5);
    pressPixel(Qt::LeftButton, 2, 3);
    releasePixel(Qt::RightButton, 7, 7);
    ASSERT_FALSE(window->Editor.isModified()) << "the stroke so far changed nothing";
    releasePixel(Qt::LeftButton, 2, 3);
    ASSERT_TRUE(window->Editor.font().pixel(3, 2, 3));
    EXPECT_TRUE(window->Editor.isModified());
    EXPECT_EQ(window->Editor.stepCount(), 1);

    undo();
    EXPECT_FALSE(window->Editor.font().pixel(3, 2, 3));
    EXPECT_FALSE(matrixShows(2, 3));
    EXPECT_FALSE(window->Editor.isModified());
}

TEST_F(History, AStrokeThatChangesNothingLeavesNoStep)
{
    clickGlyph(3);
    const bool lit = window->Editor.font().pixel(3, 5, 5);
    // Picks the button that sets the pixel to the state it already has: left for a lit one, right
    // for an unlit one.
    stroke(lit ? Qt::LeftButton : Qt::RightButton, {{5, 5}});
    EXPECT_EQ(window->Editor.font(), loaded);
    EXPECT_EQ(window->Editor.stepCount(), 0);
    EXPECT_FALSE(window->Editor.isModified());
}

TEST_F(History, UndoingASliderRestoresTheStoredWidthAndTheCaption)
{
    clickGlyph(CapitalA + 1);  // width 200: the slider shows 16
    window->iSlider->setFocus();
    // Home takes the slider to its lowest value, 1, which is written over the stored 200.
    QTest::keyClick(window->iSlider, Qt::Key_Home);
    EXPECT_EQ(window->Editor.font().glyph(CapitalA + 1).Width, 1);
    EXPECT_EQ(window->Label2->text(), QStringLiteral("1x12"));

    undo();
    // The step has to keep the document's width and not the slider's reading, or 16 would come
    // back instead of 200. The slider and the caption return to the 16 they showed before.
    EXPECT_EQ(window->Editor.font().glyph(CapitalA + 1).Width, 200);
    EXPECT_EQ(window->iSlider->Position(), 16.0);
    EXPECT_EQ(window->Label2->text(), QStringLiteral("16x12"));
    EXPECT_EQ(window->Editor.font(), loaded);
}

TEST_F(History, KeyPressesOnOneSliderMergeIntoOneStepAndAZeroWidthComesBack)
{
    clickGlyph(CapitalA);  // width 0: the slider shows 1
    window->iSlider->setFocus();
    // Counting starts at the shown 1, not at the stored 0: three presses give 2, 3 and 4.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window->iSlider, Qt::Key_Right);
    window->iSliderY->setFocus();
    QTest::keyClick(window->iSliderY, Qt::Key_Up);
    QTest::keyClick(window->iSliderY, Qt::Key_Up);
    EXPECT_EQ(window->Editor.font().glyph(CapitalA).Width, 4);
    EXPECT_EQ(window->Editor.font().FontHeight(), 14);
    // Five key presses, but one step for each slider: the width from 0 to 4 and the height from 12
    // to 14.
    EXPECT_EQ(window->Editor.stepCount(), 2);

    // The newest step goes first, so the height returns to 12 while the width keeps its 4.
    undo();
    EXPECT_EQ(window->Editor.font().FontHeight(), 12);
    EXPECT_EQ(window->Editor.font().glyph(CapitalA).Width, 4);
    undo();
    // The merged step remembers the value from before its first press, which is the 0 the slider
    // could not show.
    EXPECT_EQ(window->Editor.font().glyph(CapitalA).Width, 0);
    EXPECT_EQ(window->Editor.font(), loaded);
}

TEST_F(History, WidthChangesOfTwoGlyphsStayTwoSteps)
{
    clickGlyph(5);
    window->iSlider->setFocus();
    QTest::keyClick(window->iSlider, Qt::Key_End);
    clickGlyph(6);
    window->iSlider->setFocus();
    QTest::keyClick(window->iSlider, Qt::Key_Home);
    // Both changes come from the same slider, but presses merge only within one glyph. Otherwise a
    // single undo would have to restore two widths.
    EXPECT_EQ(window->Editor.stepCount(), 2);
    undo();
    EXPECT_EQ(window->Editor.font().glyph(6).Width, loaded.glyph(6).Width);
    EXPECT_EQ(window->Editor.font().glyph(5).Width, 16);
}

TEST_F(History, UndoAcrossGlyphsSelectsEachInTurn)
{
    clickGlyph(2);
    stroke(Qt::RightButton, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}});
    // A second stroke on the same glyph does not join the first: with the one on glyph 40 that
    // makes three steps.
    stroke(Qt::LeftButton, {{1, 1}});
    clickGlyph(40);
    stroke(Qt::LeftButton, {{9, 9}, {9, 10}});
    const int steps = window->Editor.stepCount();
    ASSERT_EQ(steps, 3);

    undo();
    EXPECT_EQ(window->FontMatrixList->currentRow(), 40);
    EXPECT_EQ(window->Editor.font().glyph(40), loaded.glyph(40));
    // This step belongs to glyph 2 while 40 is selected, so the undo must also move the selection,
    // or the user would not see what changed.
    undo();
    EXPECT_EQ(window->FontMatrixList->currentRow(), 2);
    // A list widget keeps the current row and the selection apart, so both are checked.
    EXPECT_TRUE(window->FontMatrixList->item(2)->isSelected());
    undo();
    EXPECT_EQ(window->FontMatrixList->currentRow(), 2);
    EXPECT_EQ(window->Editor.font(), loaded);
    // Row 0 of glyph 2 was fully lit, so the eight pixels the first stroke turned off must show
    // again on the matrix.
    for (int col = 0; col < 16; ++col)
        EXPECT_EQ(matrixShows(0, col), loaded.pixel(2, 0, col)) << col;
    redo();
    redo();
    redo();
    EXPECT_EQ(window->FontMatrixList->currentRow(), 40);
    EXPECT_TRUE(window->Editor.font().pixel(40, 9, 10));
}

TEST_F(History, ALoadClearsTheHistory)
{
    clickGlyph(3);
    stroke(Qt::LeftButton, {{2, 1}});
    ASSERT_TRUE(window->Editor.isModified());
    // Set up before the load, because the question about the unsaved stroke comes up during it and
    // waits for an answer.
    answerNextMessageBox(QStringLiteral("Не сохранять"));
    loadFontFile(writeFont(sampleFont(9)), QStringLiteral("OTHER.DAT"));
    const FontDocument other = window->Editor.font();
    // The height of 9 instead of 12 shows that the new font did replace the old one.
    ASSERT_EQ(other.FontHeight(), 9);

    // A step left over from the old font would be applied to the new one here.
    undo();
    EXPECT_EQ(window->Editor.font(), other);
    EXPECT_FALSE(window->Editor.isModified());
    EXPECT_EQ(window->Editor.stepCount(), 0);
}

TEST_F(History, ASaveMarksTheSavedStateAndUndoingPastItModifiesAgain)
{
    clickGlyph(3);
    stroke(Qt::LeftButton, {{2, 1}});
    saveFontFile(pathOf(QStringLiteral("SAVED.DAT")));
    EXPECT_FALSE(window->Editor.isModified());
    // Being modified depends on the distance from the saved state, not on the last action: undoing
    // leaves that state, and the redo returns to it.
    undo();
    EXPECT_TRUE(window->Editor.isModified());
    redo();
    EXPECT_FALSE(window->Editor.isModified());
}

TEST_F(History, ASliderChangeAfterAnUndoIsAStepOfItsOwn)
{
    clickGlyph(5);
    window->iSlider->setFocus();
    QTest::keyClick(window->iSlider, Qt::Key_Right);
    clickGlyph(3);
    stroke(Qt::LeftButton, {{2, 1}});
    undo();
    clickGlyph(5);
    window->iSlider->setFocus();
    // With the stroke undone, the newest remaining step is again a width change of glyph 5.
    // Merging with it would make one step of both presses, and the undo below would go back by 2
    // instead of 1.
    QTest::keyClick(window->iSlider, Qt::Key_Right);
    EXPECT_EQ(window->Editor.font().glyph(5).Width, loaded.glyph(5).Width + 2);

    undo();
    EXPECT_EQ(window->Editor.font().glyph(5).Width, loaded.glyph(5).Width + 1);
}

using HistoryBeforeALoad = WindowFixture;

// Before a load the document's height is 0 while the slider stands at 10, so one press of Up gives
// 11. The undo must return to the document's 0, not to 10, and the slider shows that as 1.
TEST_F(HistoryBeforeALoad, UndoingTheHeightMovesItsSliderBack)
{
    // A widget gets the keyboard focus only while its window is active.
    ASSERT_TRUE(reactivateWindow());
    window->iSliderY->setFocus();
    QTest::keyClick(window->iSliderY, Qt::Key_Up);
    ASSERT_EQ(window->Editor.font().FontHeight(), 11);
    QTest::keyClick(window->iSliderY, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Editor.font().FontHeight(), 0);
    EXPECT_EQ(window->iSliderY->Position(), 1.0);
    EXPECT_FALSE(window->Editor.isModified());
}

} // namespace
