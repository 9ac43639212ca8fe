/*
 * Checks the main window as it stands right after start: where each listed control sits, its
 * frame, fonts, colours, texts, focus order and log. The tests compare the live widgets of the
 * window the fixture provides with fixed pixel values, so a layout change has to be made in both
 * places. Positions go through clientGeometry, which removes the parent's frame from Qt's
 * coordinates. No font is loaded in these tests, so the list and the matrix are expected to be
 * empty.
 */
#include "TForm1.h"
#include "Texts.h"
#include "TiLedMatrix.h"
#include "TiSlider.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

// Where a control lies in the client area of its parent, as the user's screen shows it.
QRect clientGeometry(const QWidget* widget)
{
    // Qt counts a child's position from the outer corner of its parent, frame included, while the
    // expected places count from inside the frame. With the two-pixel frame of Panel2, the matrix
    // at geometry (37, 36) is reported as (35, 34).
    QRect rect = widget->geometry();
    // The cast gives null for a missing parent or one that is not a QFrame, and the rectangle then
    // stays as Qt reports it.
    if (const auto* frame = qobject_cast<const QFrame*>(widget->parentWidget()))
        rect.translate(-frame->frameWidth(), -frame->frameWidth());
    return rect;
}

using WindowLayout = WindowFixture;

TEST_F(WindowLayout, EveryControlHasItsPlaceAndParent)
{
    struct Case {
        const char* name;
        QWidget* control;
        QWidget* parent;
        QRect place;
    };
    TForm1& w = *window;
    // Each place is x, y, width and height inside the named parent, so moving a panel leaves the
    // rows of its children valid.
    const Case cases[] = {
        {"Panel1", w.Panel1, &w, {0, 0, 379, 33}},
        {"Button2", w.Button2, w.Panel1, {80, 4, 75, 25}},
        {"Button1", w.Button1, w.Panel1, {4, 4, 75, 25}},
        {"Memo", w.Memo, &w, {0, 310, 379, 67}},
        {"FontMatrixList", w.FontMatrixList, &w, {0, 33, 149, 277}},
        {"Panel3", w.Panel3, &w, {149, 33, 230, 277}},
        {"Panel2", w.Panel2, w.Panel3, {0, 0, 230, 227}},
        {"Label2", w.Label2, w.Panel2, {3, 8, 30, 13}},
        {"iSlider", w.iSlider, w.Panel2, {34, 1, 188, 33}},
        {"iSliderY", w.iSliderY, w.Panel2, {9, 33, 33, 188}},
        {"iLedMatrix", w.iLedMatrix, w.Panel2, {35, 34, 186, 186}},
        {"Panel4", w.Panel4, w.Panel3, {0, 227, 230, 50}},
        {"Panel5", w.Panel5, w.Panel4, {116, 5, 36, 36}},
        {"imgLetter", w.imgLetter, w.Panel5, {0, 0, 32, 32}},
    };
    for (const Case& c : cases) {
        // Names the control in a failure message, since the expectations below are the same lines
        // for all rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->parentWidget(), c.parent);
        EXPECT_EQ(clientGeometry(c.control), c.place);
        EXPECT_TRUE(c.control->isVisible());
    }
    // These sizes pin the frame width that clientGeometry subtracts: 230 - 2 * 2 = 226 and 227 - 2
    // * 2 = 223, and for Panel5 36 - 2 * 2 = 32.
    EXPECT_EQ(w.Panel2->contentsRect().size(), QSize(226, 223));
    EXPECT_EQ(w.Panel5->contentsRect().size(), QSize(32, 32));
    // Just the corner is compared here; the size of this label is left open.
    EXPECT_EQ(clientGeometry(w.Label3).topLeft(), QPoint(63, 16));
}

TEST_F(WindowLayout, WindowIsAFixedDialogFrameAtItsDesignedPlace)
{
    EXPECT_EQ(window->size(), QSize(379, 377));
    // A minimum equal to the maximum is what keeps the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(379, 377));
    EXPECT_EQ(window->maximumSize(), QSize(379, 377));
    EXPECT_EQ(window->pos(), QPoint(300, 110));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(WindowLayout, MatrixShrinksToTenPixelCellsBeforeItIsSeen)
{
    const TiLedMatrix* matrix = window->iLedMatrix;
    EXPECT_EQ(matrix->IndicatorWidth(), 10);
    EXPECT_EQ(matrix->IndicatorHeight(), 10);
    // Neighbouring cells start 11 pixels apart, ten for the cell and one for the gap, so 16 cells
    // take 16 * 10 + 15 = 175 pixels. With 6 pixels before them and 5 after, that makes 186.
    EXPECT_EQ(matrix->size(), QSize(186, 186));
    // On a screen scaled by a fraction the cells lie on whole device pixels, near these (the
    // high-DPI cases measure them).
    const qreal ratio = matrix->devicePixelRatioF();
    if (ratio == std::floor(ratio)) {
        // A QRect built from two points includes both of them, so 6 to 15 is ten pixels. The last
        // cell starts at 6 + 15 * 11 = 171.
        EXPECT_EQ(matrix->indicatorRect(0, 0), QRect(QPoint(6, 6), QPoint(15, 15)));
        EXPECT_EQ(matrix->indicatorRect(15, 15), QRect(QPoint(171, 171), QPoint(180, 180)));
    }
    // It lies above the height slider and covers that slider's rightmost pixels.
    EXPECT_GT(window->Panel2->children().indexOf(window->iLedMatrix),
              window->Panel2->children().indexOf(window->iSliderY));
}

TEST_F(WindowLayout, StartsWithTitleEmptyLabelsAndTheDesignedSliders)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dravik - Font Editor"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), Texts::AppTitle);
    EXPECT_TRUE(window->Label2->text().isEmpty());
    EXPECT_TRUE(window->Memo->toPlainText().isEmpty());
    EXPECT_EQ(window->FontMatrixList->count(), 0);
    EXPECT_EQ(window->iSlider->Position(), 1.0);
    EXPECT_EQ(window->iSliderY->Position(), 10.0);
    EXPECT_TRUE(window->imgLetter->pixmap().isNull());
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col)
            ASSERT_FALSE(window->iLedMatrix->GetIndicatorActive(row, col));
    EXPECT_EQ(window->Editor.font().WorkingDir(), QDir::currentPath().toStdString());
}

TEST_F(WindowLayout, FocusStartsOnSaveAndTabWalksTheDesignedOrder)
{
    // Without an active window there is no focus widget to ask for, so the test stops here instead
    // of sending keys to null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), window->Button2);
    // The list ends with the button that had the focus at the start, which proves that the tab
    // order closes into a ring of six.
    const QWidget* expected[] = {window->Button1, window->Memo,    window->FontMatrixList,
                                 window->iSlider, window->iSliderY, window->Button2};
    for (const QWidget* next : expected) {
        // The key goes to whichever widget has the focus now, so each step builds on the one
        // before, and one wrong stop also upsets the stops after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    EXPECT_EQ(window->iLedMatrix->focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowLayout, TypingIntoTheLogChangesNothingAndLinesGoBelow)
{
    window->AppendToLog(QStringLiteral("first"));
    window->Memo->setFocus();
    // The keys are sent straight to the log, which has the focus, so they fail to change it
    // because the log refuses them and not because they went elsewhere.
    QTest::keyClicks(window->Memo, QStringLiteral("typed"));
    QTest::keyClick(window->Memo, Qt::Key_Backspace);
    // A line added by the program still has to arrive, and at the end, wherever the focus or the
    // cursor was left.
    window->AppendToLog(QStringLiteral("second"));
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("first\nsecond"));
}

TEST_F(WindowLayout, ControlsUseTheDesignedFontsAndColours)
{
    EXPECT_EQ(window->font().pixelSize(), 11);
    EXPECT_EQ(window->FontMatrixList->font().pixelSize(), 13);
    EXPECT_TRUE(window->FontMatrixList->font().bold());
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(window->Memo->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(window->FontMatrixList->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(window->iLedMatrix->IndicatorActiveColor(), QColor(0, 255, 0));
    EXPECT_EQ(window->iLedMatrix->IndicatorInactiveColor(), QColor(0, 85, 0));
    EXPECT_EQ(window->Button1->text(), QStringLiteral("Загрузить"));
    EXPECT_EQ(window->Button2->text(), QStringLiteral("Сохранить"));
}

} // namespace
