/*
 * Sends mouse and key events to the matrix of a real main window and checks what they leave in the
 * font, on the matrix and in the preview. The painting tests start from glyph 0 of a freshly
 * loaded font, blank but for two pixels, and compare its stored rows as 16-bit values. A press
 * starts a stroke and decides between on and off, movements and clicks set the pixels, and the
 * release ends the stroke. The last tests cover a window without a font and the ways in which a
 * stroke can lose its release.
 */
#include "TForm1.h"
#include "TiLedMatrix.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

class Painting : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        FontDocument font = sampleFont(8);
        font.setGlyph(0, GlyphRecord{});
        // The highest of the 16 bits is the leftmost column, so column c is 0x8000 >> c, and
        // 0x0101 lights columns 7 and 15 of row 2.
        font.setRow(0, 2, 0x0101);
        loadFontFile(writeFont(font));
    }

    std::uint32_t storedRow(int row) const { return window->Editor.font().FontTable()[0].Rows[row]; }
    TiLedMatrix* matrix() const { return window->iLedMatrix; }
};

TEST_F(Painting, LeftClickPaintsOnAndRightClickPaintsOffOnlyThatPixel)
{
    clickPixel(Qt::LeftButton, 2, 3);
    EXPECT_EQ(storedRow(2), 0x0101u | 0x1000u);
    EXPECT_TRUE(matrixShows(2, 3));
    EXPECT_TRUE(previewShows(2, 3));

    // Column 7 is 0x0100, so 0x1101 becomes 0x1001; column 15 and the pixel just painted stay.
    clickPixel(Qt::RightButton, 2, 7);
    EXPECT_EQ(storedRow(2), 0x1001u);
    EXPECT_FALSE(matrixShows(2, 7));
    EXPECT_FALSE(previewShows(2, 7));
    EXPECT_FALSE(window->Editor.strokeInProgress());
}

TEST_F(Painting, DragPaintsExactlyTheCellsThatGotAMovement)
{
    pressPixel(Qt::LeftButton, 0, 0);
    EXPECT_EQ(storedRow(0), 0u);  // the press alone paints nothing
    // The pointer jumps from column 2 to column 5 and no line is drawn between them: columns 3 and
    // 4 stay dark, and row 0 ends as 0x2400.
    moveToPixel(0, 2);
    moveToPixel(0, 5);
    moveOnMatrix(cellCentre(0, 6) + QPoint(6, 0));  // the gap after column 6
    moveToPixel(1, 5);
    releasePixel(Qt::LeftButton, 1, 5);
    EXPECT_EQ(storedRow(0), 0x8000u >> 2 | 0x8000u >> 5);
    EXPECT_EQ(storedRow(1), 0x8000u >> 5);
    // Movements without a button paint nothing.
    moveToPixel(3, 3);
    EXPECT_EQ(storedRow(3), 0u);
}

TEST_F(Painting, PressInAGapThenDragIntoCellsPaintsThem)
{
    const QPoint gap = cellCentre(4, 4) + QPoint(6, 0);
    // Whether an offset of six pixels reaches a gap depends on the size of the matrix, so that is
    // made sure of before the press.
    ASSERT_FALSE(matrix()->indicatorAt(gap).has_value());
    pressOnMatrix(Qt::LeftButton, gap);
    moveToPixel(4, 5);
    moveToPixel(4, 6);
    releasePixel(Qt::LeftButton, 4, 6);
    EXPECT_EQ(storedRow(4), 0x8000u >> 5 | 0x8000u >> 6);
}

TEST_F(Painting, ReleaseOutsideTheMatrixEndsPainting)
{
    pressPixel(Qt::LeftButton, 5, 0);
    moveToPixel(5, 1);
    // The move left of the matrix paints nothing, and the release there must still end the stroke,
    // or the next move would light column 2.
    moveOnMatrix(QPoint(-20, 40));
    releaseOnMatrix(Qt::LeftButton, QPoint(-20, 40));
    EXPECT_FALSE(window->Editor.strokeInProgress());
    moveToPixel(5, 2);
    EXPECT_EQ(storedRow(5), 0x8000u >> 1);
}

TEST_F(Painting, RightPressDuringALeftDragSwitchesToOffAndItsReleaseEndsPainting)
{
    // The row starts fully lit so that painting off can be seen; the left drag over column 1
    // changes nothing and leaves 0xFFFF.
    window->Editor.editGlyphs(QString(), {0}, [](FontDocument& font, int glyph) { return font.setRow(glyph, 6, 0xFFFF); });
    // QTest keeps one record of held buttons for both, so the two-button gesture is sent by hand.
    auto send = [this](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int col) {
        // The button is the one that changed and held is the state after the event: a release no
        // longer lists its button, and a move has NoButton.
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
    // Column 4 is lit already, so the row shows only that painting off has ended; this check shows
    // that the left button, still held, has not taken over.
    EXPECT_FALSE(window->Editor.strokeInProgress());
    EXPECT_EQ(storedRow(6), 0xFFFFu & ~(0x8000u >> 2) & ~(0x8000u >> 3));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 4);
}

TEST_F(Painting, MiddleClickPaintsWithTheLastValueAndOffBeforeAnyPress)
{
    clickPixel(Qt::MiddleButton, 2, 7);
    EXPECT_EQ(storedRow(2), 0x0001u);
    clickPixel(Qt::LeftButton, 3, 0);
    // The left click made the last value on, so the middle click adds column 1 to column 0: 0x8000
    // | 0x4000 is 0xC000.
    clickPixel(Qt::MiddleButton, 3, 1);
    EXPECT_EQ(storedRow(3), 0xC000u);
}

TEST_F(Painting, DoubleClickPaintsLikeOneClick)
{
    // Only the window-level double click goes through Qt's real detection of double clicks.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, matrix()->mapTo(window, cellCentre(7, 7)));
    // Painting sets a pixel and does not toggle it, so the second press leaves it lit.
    EXPECT_EQ(storedRow(7), 0x8000u >> 7);
    EXPECT_FALSE(window->Editor.strokeInProgress());
}

TEST_F(Painting, RowsBelowTheHeightAreStoredAndShown)
{
    clickPixel(Qt::LeftButton, 12, 15);
    EXPECT_EQ(storedRow(12), 1u);
    EXPECT_TRUE(matrixShows(12, 15));
    EXPECT_EQ(window->Editor.font().FontHeight(), 8);
    // Lowered height hides nothing: the row is written again once the height covers it.
    QTest::keyClick(window->iSliderY, Qt::Key_End);
    EXPECT_EQ(window->Editor.font().FontHeight(), 16);
    const auto readBack = readFont(writeFont(window->Editor.font()));
    ASSERT_TRUE(readBack.has_value()) << readBack.error().message;
    EXPECT_EQ(readBack->glyph(0).Rows[12], 1u);
}

using PaintingWithoutAFont = WindowFixture;

TEST_F(PaintingWithoutAFont, ChangesNothing)
{
    clickPixel(Qt::LeftButton, 1, 1);
    stroke(Qt::LeftButton, {{1, 1}, {1, 2}});
    EXPECT_FALSE(matrixShows(1, 1));
    EXPECT_FALSE(matrixShows(1, 2));
    // An empty document given the editor's own folder, so that the folder is not what makes the
    // two differ.
    FontDocument untouched;
    untouched.setFileName(window->Editor.font().WorkingDir(), std::string());
    EXPECT_EQ(window->Editor.font(), untouched);
    EXPECT_TRUE(window->imgLetter->pixmap().isNull());
}

// Painting ends whenever the release of the held button can no longer reach the matrix: a move
// with no button held afterwards paints nothing.
TEST_F(Painting, EndsWhenTheReleaseCannotReachTheMatrix)
{
    struct Case {
        const char* name;
        // Runs while the left button is held on the matrix; the release goes somewhere else.
        std::function<void(TForm1& window)> interrupt;
    };
    const Case cases[] = {
        {"a modal dialog opened from the keyboard",
         [](TForm1& window) {
             // Starts as true, so a timer that never ran fails the check below.
             bool drawingWhileOpen = true;
             // The key press below returns once the dialog has closed, so the work on the dialog
             // is queued first and runs in the dialog's own event loop.
             QTimer::singleShot(0, [&drawingWhileOpen, &window] {
                 QWidget* dialog = nullptr;
                 ASSERT_TRUE(QTest::qWaitFor([&dialog] { return (dialog = QApplication::activeModalWidget()); }));
                 // Read before the release is sent, so it shows that the opening of the dialog
                 // ended the stroke.
                 drawingWhileOpen = window.Editor.strokeInProgress();
                 QTest::mouseRelease(dialog, Qt::LeftButton, {}, QPoint(5, 5));
                 static_cast<QDialog*>(dialog)->reject();
             });
             window.Button2->setFocus();
             QTest::keyClick(window.Button2, Qt::Key_Space);
             EXPECT_FALSE(drawingWhileOpen);
         }},
        {"another window activated",
         [](TForm1& window) {
             QWidget other;
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             EXPECT_FALSE(window.Editor.strokeInProgress());
             QTest::mouseRelease(&other, Qt::LeftButton);
         }},
        // Qt tells the pressed widget nothing when a popup takes the mouse: the first move after it
        // comes without the button.
        {"a popup took the mouse",
         [](TForm1& window) {
             QMenu menu(&window);
             menu.addAction(QStringLiteral("item"));
             menu.popup(window.mapToGlobal(QPoint(10, 10)));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
             QTest::mouseRelease(&menu, Qt::LeftButton, {}, QPoint(-5, -5));
             menu.close();
         }},
        {"a move arrives without the button",
         [](TForm1& window) {
             // The release went to no widget of the program; the next move says the button is up.
             TiLedMatrix* matrix = window.iLedMatrix;
             // The point lies on column 8, so a matrix that took this move for part of the stroke
             // would light a pixel there.
             const QPointF at = matrix->indicatorRect(6, 8).center();
             QMouseEvent move(QEvent::MouseMove, at, matrix->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
             QApplication::sendEvent(matrix, &move);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        pressPixel(Qt::LeftButton, 6, 0);
        moveToPixel(6, 1);
        ASSERT_TRUE(window->Editor.strokeInProgress());
        c.interrupt(*window);
        for (int col = 2; col < 10; ++col)
            moveToPixel(6, col);
        EXPECT_FALSE(window->Editor.strokeInProgress());
        // Column 1 was painted before the interruption and stays; the moves over columns 2 to 9
        // add nothing.
        EXPECT_EQ(storedRow(6), 0x8000u >> 1);
        // Back to a blank row for the next case, whatever this one left.
        for (int col = 0; col < 16; ++col)
            clickPixel(Qt::RightButton, 6, col);
        EXPECT_EQ(storedRow(6), 0u);
    }
}

} // namespace
