/*
 * Turns mouse drags, keys and wheel turns into one clamped position and keeps the measured labels
 * in step with the settings they depend on. These inputs all go through SetPosition, which stores
 * the value and asks for a repaint before it tells assistive technology and then the handler.
 * Setters that alter the labels or their place call labelsChanged, which drops the cached
 * measurements, and the next use of the layout takes them anew. A drag lives from a left press to
 * its release and shares its starting point and starting position between those events.
 */
#include "TiSlider.h"

#include "TiSliderStyle.h"

#include "TiSliderAccessible.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace TiSliderStyle;


TiSlider::TiSlider(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::WheelFocus);
    // paintEvent fills the whole rectangle first, so Qt need not clear the background; a paint
    // that skipped pixels would leave old ones showing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Once per process, before anything can ask for this slider's accessible interface.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&TiSliderAccessible::factory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void TiSlider::SetPosition(double position)
{
    // NaN would pass through the clamp and never equal the stored position, so it would be stored
    // and reported as a change.
    if (std::isnan(position))
        return;
    const double clamped = std::clamp(position, positionMin_, positionMax_);
    // Compared after clamping: at 100 in a range of 0 to 100, a request for 105 ends here and
    // fires nothing.
    if (clamped == position_)
        return;
    position_ = clamped;
    update();
    // Before the handler, so that a change the handler makes in turn is announced after this one.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, position_);
        QAccessible::updateAccessibility(&event);
    }
    if (OnPositionChange)
        OnPositionChange(this);
}

void TiSlider::SetPositionMin(double value)
{
    if (std::isnan(value) || value == positionMin_)
        return;
    positionMin_ = value;
    // The bounds must be in order before SetPosition, because std::clamp is undefined for a low
    // bound above the high one. With 0 to 100 and position 30, a minimum of 120 makes both bounds
    // 120 and the position follows to 120.
    positionMax_ = std::max(positionMax_, value);
    labelsChanged();
    SetPosition(position_);
}

void TiSlider::SetPositionMax(double value)
{
    if (std::isnan(value) || value == positionMax_)
        return;
    positionMax_ = value;
    positionMin_ = std::min(positionMin_, value);
    labelsChanged();
    SetPosition(position_);
}

void TiSlider::SetOrientation(TOrientation orientation)
{
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    labelsChanged();
}

void TiSlider::SetReverseScale(bool on)
{
    if (on == reverseScale_)
        return;
    reverseScale_ = on;
    labelsChanged();
}

void TiSlider::SetOrientationTickMarks(TTickMarksSide side)
{
    if (side == tickMarksSide_)
        return;
    tickMarksSide_ = side;
    labelsChanged();
}

void TiSlider::SetTickMajorCount(int count)
{
    if (count == tickMajorCount_)
        return;
    tickMajorCount_ = count;
    labelsChanged();
}

void TiSlider::SetTickMinorCount(int count)
{
    if (count == tickMinorCount_)
        return;
    tickMinorCount_ = count;
    // Minor ticks carry no label and do not enter the layout, so the cached measurements stay
    // valid and a repaint is enough.
    update();
}

void TiSlider::SetTickLabelFont(const QFont& font)
{
    if (font == tickLabelFont_)
        return;
    tickLabelFont_ = font;
    labelsChanged();
}

void TiSlider::labelsChanged()
{
    // Dropped first, because sizeHint reads the layout and must not answer from old measurements.
    labels_.reset();
    updateGeometry();
    update();
}

double TiSlider::pixelsPerUnit() const
{
    const double range = positionMax_ - positionMin_;
    // The floor of one pixel keeps the result positive when the widget is shorter than its two
    // margins, so a drag can still divide by it. A scale of 165 pixels for 0 to 15 gives 11.
    return range > 0 ? std::max(scaleLength(), 1.0) / range : 0.0;
}

QPointF TiSlider::pointerCentre(double position) const
{
    return orient(QPointF(alongFor(position), layout().pointer + PointerSize / 2.0));
}

QSize TiSlider::sizeHint() const
{
    // 16 ticks give 2 * 11.5 + 15 * 11 = 188 pixels; with no tick or one, room for a single pitch
    // is still kept.
    const int along =
        qRound(2 * ScaleMargin + std::max(tickMajorCount_ - 1, 1) * PreferredTickPitch);
    const int across = layout().extent + EdgeOffset;
    return horizontal() ? QSize(along, across) : QSize(across, along);
}

double TiSlider::scaleLength() const
{
    return (horizontal() ? width() : height()) - 2 * ScaleMargin;
}

double TiSlider::alongFor(double position) const
{
    const double range = positionMax_ - positionMin_;
    const double fraction = range > 0 ? (position - positionMin_) / range : 0.0;
    // An empty range counts as fraction 0. On an unreversed vertical scale the fraction is turned
    // round, so the minimum lands at the far end, which is the bottom.
    return ScaleMargin + (growsAlongAxis() ? fraction : 1.0 - fraction) * scaleLength();
}

double TiSlider::tickValue(int index) const
{
    // Also keeps the division below from dividing by zero when there is one tick.
    if (tickMajorCount_ <= 1)
        return positionMin_;
    return positionMin_ + (positionMax_ - positionMin_) * index / (tickMajorCount_ - 1);
}

void TiSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    dragging_ = true;
    dragStart_ = event->position();
    dragStartPosition_ = position_;
    event->accept();
}

void TiSlider::mouseMoveEvent(QMouseEvent* event)
{
    const double perUnit = pixelsPerUnit();
    if (!dragging_ || perUnit <= 0) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF moved = event->position() - dragStart_;
    const double distance = horizontal() ? moved.x() : moved.y();
    // At 11 pixels per unit, 22 pixels to the right add 2 units on an unreversed horizontal scale.
    // Widget y grows downwards, so an unreversed vertical scale negates the distance to make an
    // upward drag raise the position.
    const double units = (growsAlongAxis() ? distance : -distance) / perUnit;
    SetPosition(dragStartPosition_ + units);
    event->accept();
}

void TiSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    event->accept();
}

void TiSlider::keyPressEvent(QKeyEvent* event)
{
    // The keys act on the value, not on the screen direction: Right and Up raise it whatever the
    // orientation or reversal.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        SetPosition(position_ + keyArrowStep_);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        SetPosition(position_ - keyArrowStep_);
        break;
    case Qt::Key_PageUp:
        SetPosition(position_ + keyPageStep_);
        break;
    case Qt::Key_PageDown:
        SetPosition(position_ - keyPageStep_);
        break;
    case Qt::Key_Home:
        SetPosition(positionMin_);
        break;
    case Qt::Key_End:
        SetPosition(positionMax_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TiSlider::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    int delta = angle.y() != 0 ? angle.y() : angle.x();
    // Follow the wheel itself, not a desktop setting that turns scrolling around.
    if (event->inverted())
        delta = -delta;
    // A partial turn the other way starts afresh instead of cancelling what was left.
    if ((delta > 0 && wheelRemainder_ < 0) || (delta < 0 && wheelRemainder_ > 0))
        wheelRemainder_ = 0;
    wheelRemainder_ += delta;
    // Division truncates towards zero, so the remainder keeps its sign: three turns of 50 make
    // 150, which is one notch with 30 left, and -150 gives -1 with -30 left.
    const int notches = wheelRemainder_ / WheelNotch;
    wheelRemainder_ -= notches * WheelNotch;
    if (notches != 0)
        SetPosition(position_ + notches * wheelStep_);
    event->accept();
}

void TiSlider::focusInEvent(QFocusEvent* event)
{
    // The pointer is drawn brighter with focus, so gaining or losing it needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void TiSlider::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TiSlider::resizeEvent(QResizeEvent* event)
{
    // The pitch of the ticks follows the length, and with it the spacing of the labels' digits.
    labels_.reset();
    QWidget::resizeEvent(event);
}
