#include "app/TForm1.h"
#include "controls/TiLedMatrix.h"
#include "controls/TiSlider.h"
#include "font/FontFormat.h"
#include "tests/support/WindowFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QWindow>

namespace {

class Painting : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        FontDocument font = sampleFont(8);
        font.setGlyph(0, GlyphRecord{});
        font.setRow(0, 2, 0x0101);
        loadFontFile(writeFont(font));
    }

    std::uint32_t storedRow(int row) const { return window->Font.FontTable()[0].Rows[row]; }
    TiLedMatrix* matrix() const { return window->iLedMatrix; }
    void press(Qt::MouseButton button, int row, int col) { QTest::mousePress(matrix(), button, {}, cellCentre(row, col)); }
    void release(Qt::MouseButton button, int row, int col) { QTest::mouseRelease(matrix(), button, {}, cellCentre(row, col)); }
    void moveTo(int row, int col) { QTest::mouseMove(matrix(), cellCentre(row, col)); }
    void click(Qt::MouseButton button, int row, int col)
    {
        press(button, row, col);
        release(button, row, col);
    }
};

TEST_F(Painting, LeftClickPaintsOnAndRightClickPaintsOffOnlyThatPixel)
{
    click(Qt::LeftButton, 2, 3);
    EXPECT_EQ(storedRow(2), 0x0101u | 0x1000u);
    EXPECT_TRUE(matrixShows(2, 3));
    EXPECT_TRUE(previewShows(2, 3));

    click(Qt::RightButton, 2, 7);
    EXPECT_EQ(storedRow(2), 0x1001u);
    EXPECT_FALSE(matrixShows(2, 7));
    EXPECT_FALSE(previewShows(2, 7));
    EXPECT_FALSE(window->Drawing);
}

TEST_F(Painting, DragPaintsExactlyTheCellsThatGotAMovement)
{
    press(Qt::LeftButton, 0, 0);
    EXPECT_EQ(storedRow(0), 0u);  // the press alone paints nothing
    moveTo(0, 2);
    moveTo(0, 5);
    QTest::mouseMove(matrix(), cellCentre(0, 6) + QPoint(6, 0));  // the gap after column 6
    moveTo(1, 5);
    QTest::mouseRelease(matrix(), Qt::LeftButton, {}, cellCentre(1, 5));
    EXPECT_EQ(storedRow(0), 0x8000u >> 2 | 0x8000u >> 5);
    EXPECT_EQ(storedRow(1), 0x8000u >> 5);
    // Movements without a button paint nothing.
    moveTo(3, 3);
    EXPECT_EQ(storedRow(3), 0u);
}

TEST_F(Painting, PressInAGapThenDragIntoCellsPaintsThem)
{
    const QPoint gap = cellCentre(4, 4) + QPoint(6, 0);
    ASSERT_FALSE(matrix()->indicatorAt(gap).has_value());
    QTest::mousePress(matrix(), Qt::LeftButton, {}, gap);
    moveTo(4, 5);
    moveTo(4, 6);
    QTest::mouseRelease(matrix(), Qt::LeftButton, {}, cellCentre(4, 6));
    EXPECT_EQ(storedRow(4), 0x8000u >> 5 | 0x8000u >> 6);
}

TEST_F(Painting, ReleaseOutsideTheMatrixEndsPainting)
{
    press(Qt::LeftButton, 5, 0);
    moveTo(5, 1);
    QTest::mouseMove(matrix(), QPoint(-20, 40));
    QTest::mouseRelease(matrix(), Qt::LeftButton, {}, QPoint(-20, 40));
    EXPECT_FALSE(window->Drawing);
    moveTo(5, 2);
    EXPECT_EQ(storedRow(5), 0x8000u >> 1);
}

TEST_F(Painting, RightPressDuringALeftDragSwitchesToOffAndItsReleaseEndsPainting)
{
    window->Font.setRow(0, 6, 0xFFFF);
    window->FontMatrixListClick();
    // QTest keeps one record of held buttons for both, so the two-button gesture is sent by hand.
    auto send = [this](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int col) {
        const QPointF at = cellCentre(6, col);
        QMouseEvent event(type, at, matrix()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(matrix(), &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0);
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 1);
    EXPECT_EQ(storedRow(6), 0xFFFFu);
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, 1);
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, 2);
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, 3);
    EXPECT_EQ(storedRow(6), 0xFFFFu & ~(0x8000u >> 2) & ~(0x8000u >> 3));
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, 3);
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 4);
    EXPECT_FALSE(window->Drawing);
    EXPECT_EQ(storedRow(6), 0xFFFFu & ~(0x8000u >> 2) & ~(0x8000u >> 3));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 4);
}

TEST_F(Painting, MiddleClickPaintsWithTheLastValueAndOffBeforeAnyPress)
{
    click(Qt::MiddleButton, 2, 7);
    EXPECT_EQ(storedRow(2), 0x0001u);
    click(Qt::LeftButton, 3, 0);
    click(Qt::MiddleButton, 3, 1);
    EXPECT_EQ(storedRow(3), 0xC000u);
}

TEST_F(Painting, DoubleClickPaintsLikeOneClick)
{
    // Only the window-level double click goes through Qt's real detection of double clicks.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, matrix()->mapTo(window.get(), cellCentre(7, 7)));
    EXPECT_EQ(storedRow(7), 0x8000u >> 7);
    EXPECT_FALSE(window->Drawing);
}

TEST_F(Painting, RowsBelowTheHeightAreStoredAndShown)
{
    click(Qt::LeftButton, 12, 15);
    EXPECT_EQ(storedRow(12), 1u);
    EXPECT_TRUE(matrixShows(12, 15));
    EXPECT_EQ(window->Font.FontHeight(), 8);
    // Lowered height hides nothing: the row is written again once the height covers it.
    QTest::keyClick(window->iSliderY, Qt::Key_End);
    EXPECT_EQ(window->Font.FontHeight(), 16);
    FontDocument readBack;
    EXPECT_EQ(readFont(writeFont(window->Font), readBack).Status, FontReadStatus::Accepted);
    EXPECT_EQ(readBack.glyph(0).Rows[12], 1u);
}

TEST(PaintingWithoutAFont, ChangesNothing)
{
    TForm1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint cell = window.iLedMatrix->indicatorRect(1, 1).center();
    QTest::mouseClick(window.iLedMatrix, Qt::LeftButton, {}, cell);
    QTest::mousePress(window.iLedMatrix, Qt::LeftButton, {}, cell);
    QTest::mouseMove(window.iLedMatrix, window.iLedMatrix->indicatorRect(1, 2).center());
    QTest::mouseRelease(window.iLedMatrix, Qt::LeftButton, {}, window.iLedMatrix->indicatorRect(1, 2).center());
    EXPECT_FALSE(window.iLedMatrix->GetIndicatorActive(1, 1));
    EXPECT_FALSE(window.iLedMatrix->GetIndicatorActive(1, 2));
    FontDocument untouched;
    untouched.setFileName(window.Font.WorkingDir(), std::string());
    EXPECT_EQ(window.Font, untouched);
    EXPECT_TRUE(window.imgLetter->pixmap().isNull());
}

} // namespace
