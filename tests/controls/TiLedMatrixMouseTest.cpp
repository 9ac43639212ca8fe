/*
 * Drives a TiLedMatrix with mouse input and checks which handlers fire, in what order and with
 * which coordinates. Each gesture case lists steps, which the fixture plays through a host window
 * while the handlers set by record() append text lines to a log; the log must then equal the
 * case's expected lines. The handler tests send events straight to a matrix of their own instead,
 * to see exceptions come through and to count lost presses.
 */
#include "TiLedMatrix.h"

#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The order differs by event: mouse positions are logged as x,y but cells as row,column, so "move
// 40,30" and "cell 2,3" speak of the same place.
std::string pointText(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

// Every event as one line, in the order the matrix fires them.
void record(TiLedMatrix& matrix, std::vector<std::string>& log)
{
    // The returned handler outlives this call, so it holds its own copy of the name. The log is
    // held by reference and has to exist for as long as the matrix can fire events.
    const auto buttonEvent = [&log](std::string name) {
        return [&log, name](TiLedMatrix*, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            const char* letter = button == Qt::LeftButton ? "L" : button == Qt::RightButton ? "R" : "M";
            log.push_back(name + " " + letter + " " + pointText(x, y) + (shift & Qt::ShiftModifier ? " Shift" : ""));
        };
    };
    matrix.OnMouseDown = buttonEvent("down");
    matrix.OnMouseUp = buttonEvent("up");
    // Only the position is logged for a move; the button and modifiers it reports are not checked
    // by the gestures.
    matrix.OnMouseMove = [&log](TiLedMatrix*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        log.push_back("move " + pointText(x, y));
    };
    matrix.OnMouseMoveIndicator = [&log](int row, int col) { log.push_back("cell " + pointText(row, col)); };
    matrix.OnClickIndicator = [&log](int row, int col) { log.push_back("click " + pointText(row, col)); };
}

// One mouse action of a gesture; a move leaves the button and modifiers at their defaults.
struct Step {
    enum Kind { Move, Press, Release, DoubleClick } kind;
    QPoint at; // in the matrix's coordinates
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers = {};
};

Step moveTo(int x, int y) { return {Step::Move, {x, y}}; }
Step press(Qt::MouseButton b, int x, int y, Qt::KeyboardModifiers m = {}) { return {Step::Press, {x, y}, b, m}; }
Step release(Qt::MouseButton b, int x, int y, Qt::KeyboardModifiers m = {}) { return {Step::Release, {x, y}, b, m}; }
Step doubleClick(Qt::MouseButton b, int x, int y) { return {Step::DoubleClick, {x, y}, b}; }

constexpr Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;

// A gesture and the complete log it must leave. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits and underscores.
struct GestureCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

// GoogleTest finds this function through the type's namespace and prints the name in place of the
// struct's raw bytes.
void PrintTo(const GestureCase& gesture, std::ostream* out)
{
    *out << gesture.name;
}

// Cell (2, 3) spans x 39..48 and y 28..37; cell (2, 4) starts at x 50; x 49 is a gap.
const std::vector<GestureCase> gestureCases = {
    {"LeftClick",
     {moveTo(40, 30), press(L, 40, 30, Qt::ShiftModifier), release(L, 40, 30, Qt::ShiftModifier)},
     {"cell 2,3", "move 40,30", "down L 40,30 Shift", "click 2,3", "up L 40,30 Shift"}},
    {"RightAndMiddleClicks",
     {moveTo(40, 30), press(R, 40, 30), release(R, 40, 30), press(M, 40, 30), release(M, 40, 30)},
     {"cell 2,3", "move 40,30", "down R 40,30", "click 2,3", "up R 40,30", "down M 40,30", "click 2,3", "up M 40,30"}},
    {"DragAcrossCells",
     {moveTo(40, 30), press(L, 40, 30), moveTo(44, 33), moveTo(49, 30), moveTo(50, 30), release(L, 50, 30)},
     {"cell 2,3", "move 40,30", "down L 40,30", "cell 2,3", "move 44,33", "move 49,30", "cell 2,4", "move 50,30",
      "up L 50,30"}},
    {"DoubleClick",
     {moveTo(40, 30), doubleClick(L, 40, 30)},
     {"cell 2,3", "move 40,30", "down L 40,30", "click 2,3", "up L 40,30", "down L 40,30", "click 2,3", "up L 40,30"}},
    {"PressInGapThenDragIntoCells",
     {moveTo(49, 30), press(L, 49, 30), moveTo(50, 30), moveTo(51, 31), release(L, 51, 31)},
     {"move 49,30", "down L 49,30", "cell 2,4", "move 50,30", "cell 2,4", "move 51,31", "up L 51,31"}},
    {"ReleaseOutsideToTheRight",
     {moveTo(40, 30), press(L, 40, 30), moveTo(190, 30), release(L, 190, 30)},
     {"cell 2,3", "move 40,30", "down L 40,30", "move 190,30", "up L 190,30"}},
    {"RightReleaseAtNegativeCoordinates",
     {moveTo(7, 7), press(R, 7, 7), moveTo(-20, -20), release(R, -20, -20)},
     {"cell 0,0", "move 7,7", "down R 7,7", "move -20,-20", "up R -20,-20"}},
    {"MiddleReleaseJustBeforeTheFirstCell",
     {moveTo(7, 7), press(M, 7, 7), moveTo(-4, -4), release(M, -4, -4)},
     {"cell 0,0", "move 7,7", "down M 7,7", "move -4,-4", "up M -4,-4"}},
    {"ReleaseOutsideTheWindow",
     {moveTo(7, 7), press(L, 7, 7), moveTo(-40, -40), release(L, -40, -40)},
     {"cell 0,0", "move 7,7", "down L 7,7", "move -40,-40", "up L -40,-40"}},
    {"LeaveAndComeBackToThePressedCell",
     {moveTo(40, 30), press(L, 40, 30), moveTo(190, 30), moveTo(44, 33), release(L, 44, 33)},
     {"cell 2,3", "move 40,30", "down L 40,30", "move 190,30", "cell 2,3", "move 44,33", "click 2,3", "up L 44,33"}},
    {"SecondButtonWhileOneIsHeld",
     {moveTo(40, 30), press(L, 40, 30), moveTo(50, 30), press(R, 50, 30), release(R, 50, 30), moveTo(44, 33),
      release(L, 44, 33)},
     {"cell 2,3", "move 40,30", "down L 40,30", "cell 2,4", "move 50,30", "down R 50,30", "click 2,4", "up R 50,30",
      "cell 2,3", "move 44,33", "click 2,3", "up L 44,33"}},
    {"SecondButtonReleasedElsewhere",
     {moveTo(40, 30), press(L, 40, 30), press(R, 40, 30), moveTo(50, 30), release(L, 50, 30), release(R, 50, 30)},
     {"cell 2,3", "move 40,30", "down L 40,30", "down R 40,30", "cell 2,4", "move 50,30", "up L 50,30", "up R 50,30"}},
    {"MovesWithoutAButton",
     {moveTo(40, 30), moveTo(44, 33), moveTo(49, 30), moveTo(190, 30), moveTo(180, 180)},
     {"cell 2,3", "move 40,30", "cell 2,3", "move 44,33", "move 49,30", "cell 15,15", "move 180,180"}},
};

// The matrix sits in a window as in the editor, and every event enters through the window, so
// Qt's own routing (the implicit mouse grab, double-click detection) takes part.
class TiLedMatrixMouse : public testing::TestWithParam<GestureCase> {
protected:
    void SetUp() override
    {
        host_.resize(300, 300);
        // The host owns the matrix as its parent, so the fixture never deletes it.
        matrix_ = new TiLedMatrix(&host_);
        // The offset keeps window and matrix coordinates apart: a step at 40,30 enters the window
        // at 75,64, so a handler given window coordinates would spoil the log.
        matrix_->move(35, 34);
        host_.show();
        // Showing the host also creates the native window that windowHandle() returns, and the
        // mouse events below are sent to that window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
        // Every gesture starts from a known place off the matrix.
        QTest::mouseMove(host_.windowHandle(), QPoint(5, 5));
        // The handlers are attached last, so nothing caused by showing the window or by the first
        // move gets into the log.
        record(*matrix_, log_);
    }

    void perform(const Step& step)
    {
        QWindow* window = host_.windowHandle();
        // Positions off the matrix are mapped the same way: -20,-20 becomes 15,14, still inside
        // the host, while -40,-40 becomes -5,-6, outside it.
        const QPoint at = matrix_->mapTo(&host_, step.at);
        switch (step.kind) {
        case Step::Move:
            return QTest::mouseMove(window, at);
        case Step::Press:
            return QTest::mousePress(window, step.button, step.modifiers, at);
        case Step::Release:
            return QTest::mouseRelease(window, step.button, step.modifiers, at);
        case Step::DoubleClick:
            // This one call plays press, release, press, release, which is why the DoubleClick
            // case expects two downs, two clicks and two ups.
            return QTest::mouseDClick(window, step.button, step.modifiers, at);
        }
    }

    QWidget host_;
    TiLedMatrix* matrix_ = nullptr;
    std::vector<std::string> log_;
};

TEST_P(TiLedMatrixMouse, FiresEventsInOrder)
{
    // The steps all run before the log is compared as a whole, so an extra event fails the test
    // just as a missing or misplaced one does.
    for (const Step& step : GetParam().steps)
        perform(step);
    EXPECT_EQ(log_, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(TiLedMatrixGestures, TiLedMatrixMouse, testing::ValuesIn(gestureCases),
                         [](const testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

// --- Handlers --------------------------------------------------------------------------------

// Straight to the widget: through the application object an exception would end in its error box.
void send(TiLedMatrix& matrix, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Held buttons are those down after the event: a press still holds the left button, while a
    // release names it as its button but no longer as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, matrix.mapToGlobal(at), button, held, Qt::NoModifier);
    // event() is protected in QWidget but public in QObject; the cast permits the call, which is
    // virtual and so still reaches the matrix.
    static_cast<QObject&>(matrix).event(&event);
}

TEST(TiLedMatrixHandlers, AreOptionalAndPassOnWhatTheyThrow)
{
    // Taking any arguments lets this one lambda stand in for every handler, whatever its
    // signature.
    const auto fail = [](auto...) { throw std::runtime_error("handler failed"); };
    struct Case {
        const char* name;
        std::function<void(TiLedMatrix&)> arm;
        QEvent::Type type;
    };
    const std::vector<Case> cases = {
        {"down at a press", [&](TiLedMatrix& m) { m.OnMouseDown = fail; }, QEvent::MouseButtonPress},
        {"down at a double click", [&](TiLedMatrix& m) { m.OnMouseDown = fail; }, QEvent::MouseButtonDblClick},
        {"move over a cell", [&](TiLedMatrix& m) { m.OnMouseMoveIndicator = fail; }, QEvent::MouseMove},
        {"move", [&](TiLedMatrix& m) { m.OnMouseMove = fail; }, QEvent::MouseMove},
        {"click", [&](TiLedMatrix& m) { m.OnClickIndicator = fail; }, QEvent::MouseButtonRelease},
        {"up", [&](TiLedMatrix& m) { m.OnMouseUp = fail; }, QEvent::MouseButtonRelease},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiLedMatrix matrix;
        EXPECT_NO_THROW({
            send(matrix, QEvent::MouseButtonPress, {40, 30});
            send(matrix, c.type, {40, 30});
        }) << "with no handlers";
        // The release in the first round has ended the press, so another one is needed for the
        // click and up cases. It comes before arming, or the cases with a throwing OnMouseDown
        // would already throw here, outside the expectation.
        send(matrix, QEvent::MouseButtonPress, {40, 30});
        c.arm(matrix);
        EXPECT_THROW(send(matrix, c.type, {40, 30}), std::runtime_error);
    }
}

// A held press ends when its release can no longer come: a modal window over the matrix, its
// window no longer active, the matrix hidden; other events leave it held.
TEST(TiLedMatrixHandlers, APressIsLostOnlyWhenItsReleaseCannotCome)
{
    const struct {
        QEvent::Type type;
        int lost;
    } cases[] = {{QEvent::WindowBlocked, 1}, {QEvent::WindowDeactivate, 1}, {QEvent::Hide, 1},
                 {QEvent::FocusOut, 0},      {QEvent::Leave, 0},            {QEvent::WindowActivate, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // A new matrix for each event keeps a press left held by one case out of the next.
        TiLedMatrix matrix;
        int lost = 0;
        matrix.OnPressLost = [&lost](TiLedMatrix*) { ++lost; };
        send(matrix, QEvent::MouseButtonPress, {40, 30});
        // The bare event is delivered without hiding, blocking or deactivating anything, so the
        // count shows the answer to that event type alone.
        QEvent event(c.type);
        static_cast<QObject&>(matrix).event(&event);
        EXPECT_EQ(lost, c.lost);
    }
}

} // namespace
