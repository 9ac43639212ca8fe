#include "app/TForm1.h"
#include "controls/TiLedMatrix.h"
#include "font/FontFormat.h"
#include "tests/support/WindowFixture.h"

#include <QListWidget>
#include <QTest>
#include <QUndoStack>

namespace {

class StrokeHistory : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        FontDocument font = sampleFont(8);
        font.setGlyph(0, GlyphRecord{});
        loadFontFile(writeFont(font));
        ASSERT_TRUE(reactivateWindow());
    }

    bool stored(int row, int col) const { return window->Editor.font().pixel(0, row, col); }
    void press(Qt::MouseButton button, int row, int col)
    {
        QTest::mousePress(window->iLedMatrix, button, {}, cellCentre(row, col));
    }
    void release(Qt::MouseButton button, int row, int col)
    {
        QTest::mouseRelease(window->iLedMatrix, button, {}, cellCentre(row, col));
    }
};

// Releasing the first of two held buttons ends the stroke; the click of the second one, released
// where it was pressed, still paints and must be undoable like any other edit.
TEST_F(StrokeHistory, TheClickOfASecondButtonReleasedAfterTheStrokeEndedIsAStepOfItsOwn)
{
    press(Qt::RightButton, 5, 5);
    press(Qt::LeftButton, 2, 3);
    release(Qt::RightButton, 7, 7);
    ASSERT_FALSE(window->Editor.isModified()) << "the stroke so far changed nothing";
    release(Qt::LeftButton, 2, 3);
    ASSERT_TRUE(stored(2, 3));
    EXPECT_TRUE(window->Editor.isModified());
    EXPECT_EQ(window->Editor.history()->count(), 1);

    QTest::keyClick(window->FontMatrixList, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(stored(2, 3));
    EXPECT_FALSE(matrixShows(2, 3));
    EXPECT_FALSE(window->Editor.isModified());
}

} // namespace
