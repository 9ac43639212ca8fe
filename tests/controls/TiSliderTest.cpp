/*
 * Drives a TiSlider through its setters, synthetic keys, wheel turns and mouse drags, then checks
 * where the position ends and which change events were raised on the way. Where events are
 * counted, the handler is attached after the slider has been set up and put at its start, so the
 * preparation is not counted. Geometry is asked of the slider itself through pointerCentre and
 * pixelsPerUnit. At 11 pixels per unit, the pixel offsets of a drag translate directly into
 * expected positions.
 */
#include "TiSlider.h"
#include "SliderSetUp.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Counts the change events and records the position each one saw.
struct Recorder {
    // One entry per event, in order of arrival; tests use the size as the event count and the last
    // entry as the final report.
    std::vector<double> seen;
    void attach(TiSlider& slider)
    {
        // The lambda keeps a pointer to this recorder, so the recorder must not be moved or
        // destroyed while the slider can still change. Assigning also replaces any handler set
        // before.
        slider.OnPositionChange = [this](TiSlider* sender) { seen.push_back(sender->Position()); };
    }
};

// Follows the slider's current position, so set the range, size and position before calling it.
// The result is rounded to whole pixels because mouse events take a QPoint.
QPoint pointerPoint(const TiSlider& slider)
{
    return slider.pointerCentre(slider.Position()).toPoint();
}

// Each offset counts from the press point, not from the previous move: {22, 0} followed by {400,
// 0} ends 400 pixels from the press. The list must not be empty, since the release uses its last
// entry.
void dragBy(TiSlider& slider, QPoint from, const std::vector<QPoint>& offsets)
{
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, from);
    for (const QPoint& offset : offsets)
        QTest::mouseMove(&slider, from + offset);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, from + offsets.back());
}

// The angle is in Qt's eighths of a degree, where 120 is one notch of an ordinary wheel. The pixel
// delta is left empty, so the slider has only the angle to go by.
void turnWheel(TiSlider& slider, QPoint angle, bool inverted)
{
    const QPointF at(slider.width() / 2.0, slider.height() / 2.0);
    QWheelEvent event(at, slider.mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, inverted);
    // sendEvent delivers before it returns, so the position can be checked straight after a turn.
    QApplication::sendEvent(&slider, &event);
}

TEST(TiSliderPosition, SetterClampsToTheRangeAndReportsEachChangeOnce)
{
    struct Case {
        double value;
        double expected;
    };
    // No expected value equals the start of 8, so every case must raise exactly one event. 0.999
    // and 16.001 lie just outside the ends, 1 and 16 exactly on them.
    const Case cases[] = {{-5, 1}, {0.999, 1}, {1, 1}, {7.25, 7.25}, {16, 16}, {16.001, 16},
                          {1e9, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TiSlider slider;
        setUpAsInWindow(slider, Kind::Width);
        slider.SetPosition(8);
        TiSlider* sender = nullptr;
        int calls = 0;
        slider.OnPositionChange = [&](TiSlider* s) {
            sender = s;
            ++calls;
        };
        slider.SetPosition(c.value);
        EXPECT_EQ(slider.Position(), c.expected);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(sender, &slider);
    }
}

TEST(TiSliderPosition, SettingTheCurrentPositionRaisesNothing)
{
    struct Case {
        double start;
        double value;
    };
    // The last two only equal the position once clamped.
    const Case cases[] = {{8, 8}, {7.5, 7.5}, {16, 99}, {1, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TiSlider slider;
        setUpAsInWindow(slider, Kind::Width);
        slider.SetPosition(c.start);
        Recorder recorder;
        recorder.attach(slider);
        slider.SetPosition(c.value);
        EXPECT_EQ(slider.Position(), c.start);
        EXPECT_TRUE(recorder.seen.empty());
    }
}

TEST(TiSliderPosition, SnappingHandlerReentersOnceForAFractionalPosition)
{
    struct Case {
        double value;
        std::vector<double> seen;
    };
    // 7.6 is reported, the handler sets 7, and that nested change is reported too; truncating 7
    // gives 7 again, which raises nothing and ends the recursion. 20.5 arrives as 16, already
    // whole, so one event is enough.
    const Case cases[] = {{7.6, {7.6, 7}}, {5, {5}}, {20.5, {16}}, {0.2, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TiSlider slider;
        setUpAsInWindow(slider, Kind::Width);
        slider.SetPosition(3);
        std::vector<double> seen;
        // The position is recorded before the handler sets it again, so the outer change comes
        // before the nested one in the list.
        slider.OnPositionChange = [&](TiSlider* sender) {
            seen.push_back(sender->Position());
            sender->SetPosition(std::trunc(sender->Position()));
        };
        slider.SetPosition(c.value);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(slider.Position(), c.seen.back());
    }
}

TEST(TiSliderPosition, NarrowingTheRangeClampsThePosition)
{
    TiSlider slider;
    slider.SetPosition(50);
    slider.SetPositionMax(16);
    EXPECT_EQ(slider.Position(), 16);

    Recorder recorder;
    recorder.attach(slider);
    // A minimum above the maximum takes the maximum along: with 16 as the top, setting 20 leaves
    // the range 20 to 20, and the position is pushed from 16 to 20 with a single event.
    slider.SetPositionMin(20);
    EXPECT_EQ(slider.PositionMin(), 20);
    EXPECT_EQ(slider.PositionMax(), 20);
    EXPECT_EQ(slider.Position(), 20);
    EXPECT_EQ(recorder.seen, std::vector<double>{20});

    // Widening leaves the position where it was clamped; it does not return to an earlier value,
    // and no second event follows.
    slider.SetPositionMax(30);
    EXPECT_EQ(slider.Position(), 20);
    EXPECT_EQ(recorder.seen.size(), 1u);
}

TEST(TiSliderKeys, KeysStepTheSameWayOnBothSliders)
{
    struct Case {
        Qt::Key key;
        double start;
        double expected;
    };
    // Arrows step by 1 and the page keys by 10, clamped at the ends: Page Up takes 3 to 13, but 9
    // to 16 instead of 19. A step from 7.5 gives 8.5, so the fraction is kept. Key_A stands for
    // keys the slider does not react to.
    const Case cases[] = {
        {Qt::Key_Right, 9, 10},   {Qt::Key_Up, 9, 10},       {Qt::Key_Left, 9, 8},
        {Qt::Key_Down, 9, 8},     {Qt::Key_PageUp, 3, 13},   {Qt::Key_PageUp, 9, 16},
        {Qt::Key_PageDown, 9, 1}, {Qt::Key_PageDown, 14, 4}, {Qt::Key_Home, 9, 1},
        {Qt::Key_End, 9, 16},     {Qt::Key_Up, 16, 16},      {Qt::Key_Down, 1, 1},
        {Qt::Key_Right, 7.5, 8.5}, {Qt::Key_A, 9, 9},
    };
    // The height slider's scale runs downwards, yet Up must still raise the value there: keys
    // follow the number, not the direction the pointer travels on screen.
    for (Kind kind : {Kind::Width, Kind::Height}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kindName(kind) << ", key " << QTest::toString(c.key)
                                            << " at " << c.start);
            TiSlider slider;
            setUpAsInWindow(slider, kind);
            slider.SetPosition(c.start);
            Recorder recorder;
            recorder.attach(slider);
            QTest::keyClick(&slider, c.key);
            EXPECT_EQ(slider.Position(), c.expected);
            // A key that cannot move the slider, such as Up at 16, must not raise an event either.
            EXPECT_EQ(recorder.seen.size(), c.expected == c.start ? 0u : 1u);
        }
    }
}

TEST(TiSliderWheel, EachNotchStepsForwardUpAndBackwardDown)
{
    struct Case {
        const char* name;
        std::vector<QPoint> turns;
        bool inverted;
        double expected;
        std::size_t changes;
    };
    // An event raises one change however many notches it carries: 240 goes from 9 to 11 in one
    // report. Two turns of 60 make one notch. After 60 forward, -120 must step back at once; if
    // the 60 were kept, the sum of -60 would fall short of a notch. With inverted set, the sign is
    // turned round, so -120 counts as forward.
    const Case cases[] = {
        {"one notch forward", {{0, 120}}, false, 10, 1},
        {"one notch backward", {{0, -120}}, false, 8, 1},
        {"two notches in one event", {{0, 240}}, false, 11, 1},
        {"horizontal wheel", {{120, 0}}, false, 10, 1},
        {"inverted delivery still follows the wheel", {{0, -120}}, true, 10, 1},
        {"half notches add up", {{0, 60}, {0, 60}}, false, 10, 1},
        {"turning back drops half a notch left over", {{0, 60}, {0, -120}}, false, 8, 1},
        {"forward past the end", {{0, 1200}}, false, 16, 1},
    };
    for (Kind kind : {Kind::Width, Kind::Height}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kindName(kind) << ", " << c.name);
            TiSlider slider;
            setUpAsInWindow(slider, kind);
            slider.SetPosition(9);
            Recorder recorder;
            recorder.attach(slider);
            for (const QPoint& angle : c.turns)
                turnWheel(slider, angle, c.inverted);
            EXPECT_EQ(slider.Position(), c.expected);
            EXPECT_EQ(recorder.seen.size(), c.changes);
        }
    }
}

TEST(TiSliderDrag, DragMovesByTheDistanceAlongTheScale)
{
    struct Case {
        const char* name;
        std::vector<QPoint> offsets;
        double expected;
    };
    // The width slider starts at 1 and has 11 pixels per unit.
    const Case cases[] = {
        {"whole units", {{33, 0}}, 4},
        {"fractional", {{16, 0}}, 1 + 16.0 / 11},
        {"across movement is ignored", {{22, 9}}, 3},
        {"past the far end", {{400, 0}}, 16},
        {"past the near end", {{22, 0}, {-50, 0}}, 1},
        {"back from beyond the end", {{22, 0}, {400, 0}, {22, 0}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiSlider slider;
        setUpAsInWindow(slider, Kind::Width);
        // The expected values rest on this scale, so the test stops here if it differs.
        ASSERT_EQ(slider.pixelsPerUnit(), 11);
        Recorder recorder;
        recorder.attach(slider);
        dragBy(slider, pointerPoint(slider), c.offsets);
        EXPECT_DOUBLE_EQ(slider.Position(), c.expected);
        ASSERT_FALSE(recorder.seen.empty());
        EXPECT_DOUBLE_EQ(recorder.seen.back(), c.expected);
    }
}

TEST(TiSliderDrag, SlowDragWithASnappingHandlerStillTravels)
{
    // The window snaps the position to whole numbers on every change; single-pixel moves must
    // still add up to the distance dragged.
    TiSlider slider;
    setUpAsInWindow(slider, Kind::Width);
    // One pixel is worth about 0.09, so after the first move the handler cuts 1.09 back to 1.
    // Measuring each move from the snapped position would therefore never leave 1. Measured from
    // the press, 72 pixels give 1 + 72 / 11 = 7.54, which is cut to 7.
    slider.OnPositionChange = [](TiSlider* sender) {
        sender->SetPosition(std::trunc(sender->Position()));
    };
    std::vector<QPoint> offsets;
    for (int x = 1; x <= 72; ++x)
        offsets.emplace_back(x, 0);
    dragBy(slider, pointerPoint(slider), offsets);
    EXPECT_EQ(slider.Position(), 7);
}

TEST(TiSliderDrag, ScaleDirectionDecidesWhichWayADragMoves)
{
    struct Case {
        const char* name;
        TiSlider::TOrientation orientation;
        bool reverse;
        QPoint offset;
        double change;
    };
    using O = TiSlider::TOrientation;
    const Case cases[] = {
        {"horizontal, right raises", O::Horizontal, false, {22, 0}, 2},
        {"horizontal reversed, right lowers", O::Horizontal, true, {22, 0}, -2},
        {"vertical, down lowers", O::Vertical, false, {0, 22}, -2},
        {"vertical reversed, down raises", O::Vertical, true, {0, 22}, 2},
        {"vertical reversed, up lowers", O::Vertical, true, {0, -33}, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiSlider slider;
        setUpAsInWindow(slider, Kind::Height);
        slider.SetOrientation(c.orientation);
        slider.SetReverseScale(c.reverse);
        // The long side must follow the chosen orientation; 188 pixels give 11 per unit, so 22
        // pixels are worth 2.
        slider.resize(c.orientation == O::Horizontal ? QSize(188, 33) : QSize(33, 188));
        // Far enough from both ends that no case is clamped, the largest change being 3.
        slider.SetPosition(8);
        dragBy(slider, pointerPoint(slider), {c.offset});
        EXPECT_DOUBLE_EQ(slider.Position(), 8 + c.change);
    }
}

TEST(TiSliderScale, EndsOfTheScaleLieWhereTheOrientationPutsThem)
{
    TiSlider width;
    setUpAsInWindow(width, Kind::Width);
    EXPECT_LT(width.pointerCentre(1).x(), width.pointerCentre(16).x());
    EXPECT_EQ(width.pointerCentre(1).y(), width.pointerCentre(16).y());

    TiSlider height;
    setUpAsInWindow(height, Kind::Height);
    EXPECT_LT(height.pointerCentre(1).y(), height.pointerCentre(16).y());
    EXPECT_EQ(height.pointerCentre(1).x(), height.pointerCentre(16).x());

    // Without the reversal a vertical scale has its low end at the bottom.
    height.SetReverseScale(false);
    EXPECT_GT(height.pointerCentre(1).y(), height.pointerCentre(16).y());

    for (TiSlider* slider : {&width, &height})
        EXPECT_DOUBLE_EQ(slider->pixelsPerUnit(), 11);
}

TEST(TiSliderScale, DrawingFitsTheWindowsStrips)
{
    // Nothing may be cut off at the edges, the pointer is drawn where the slider says it is, and
    // the height slider keeps its right 7 pixels blank because the matrix covers them.
    const QRgb face = qRgb(0xF0, 0xF0, 0xF0);
    for (Kind kind : {Kind::Width, Kind::Height}) {
        SCOPED_TRACE(kindName(kind));
        TiSlider slider;
        setUpAsInWindow(slider, kind);
        // At 16 the pointer stands at the far end of the scale, where it is most likely to touch
        // the edge.
        slider.SetPosition(16);
        const QImage image = slider.grab().toImage();
        // Equal sizes mean that one image pixel is one widget pixel, so pointerPoint can be used
        // to index the image below.
        ASSERT_EQ(image.size(), slider.size());
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(image.pixel(x, 0), face) << "top row at x " << x;
            EXPECT_EQ(image.pixel(x, image.height() - 1), face) << "bottom row at x " << x;
        }
        for (int y = 0; y < image.height(); ++y) {
            EXPECT_EQ(image.pixel(0, y), face) << "left column at y " << y;
            EXPECT_EQ(image.pixel(image.width() - 1, y), face) << "right column at y " << y;
        }
        const QColor pointer = image.pixelColor(pointerPoint(slider));
        EXPECT_GT(pointer.green(), 150);
        EXPECT_LT(pointer.red(), 80);
        if (kind == Kind::Height) {
            // Columns 26 to 32 of a strip 33 wide. The assertion ends the test at the first wrong
            // pixel instead of reporting a whole area.
            for (int x = 33 - 7; x < 33; ++x)
                for (int y = 0; y < image.height(); ++y)
                    ASSERT_EQ(image.pixel(x, y), face) << "at " << x << ", " << y;
        }
    }
}

TEST(TiSliderFocus, PressGivesFocusWithoutMovingAndTabReachesTheSlider)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* slider = new TiSlider(&window);
    layout->addWidget(before);
    layout->addWidget(slider);
    setUpAsInWindow(*slider, Kind::Width);
    // A fixed size keeps the layout from stretching the slider, which would change its scale.
    slider->setFixedSize(188, 33);
    window.show();
    window.activateWindow();
    // A widget has keyboard focus only while its window is active, so the focus checks mean
    // nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    ASSERT_TRUE(before->hasFocus());
    Recorder recorder;
    recorder.attach(*slider);

    // Far from the pointer, where a press on a plain scroll bar would jump.
    const QPoint far = slider->pointerCentre(12).toPoint();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, far);
    EXPECT_TRUE(slider->hasFocus());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, far);
    EXPECT_EQ(slider->Position(), 1);

    // Only the left button drags: the same 40-pixel move with the right one leaves the position at
    // 1.
    QTest::mousePress(slider, Qt::RightButton, Qt::NoModifier, far);
    QTest::mouseMove(slider, far + QPoint(40, 0));
    QTest::mouseRelease(slider, Qt::RightButton, Qt::NoModifier, far + QPoint(40, 0));
    EXPECT_EQ(slider->Position(), 1);
    EXPECT_TRUE(recorder.seen.empty());

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(slider->hasFocus());
    // With no widget given, QTest sends the key to whichever widget has focus, so reaching 16
    // proves that Tab led to the slider.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_End);
    EXPECT_EQ(slider->Position(), 16);
}

} // namespace
