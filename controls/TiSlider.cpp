#include "controls/TiSlider.h"

#include "controls/TiSliderAccessible.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Room at either end of the scale for half of a two-digit label. With 16 ticks in 188 pixels it
// also makes the ticks 11 pixels apart, the pitch of the matrix cells beside the sliders.
constexpr double ScaleMargin = 11.5;
constexpr double PreferredTickPitch = 11.0;

// Across the track, from the top or left edge: the pointer band, the ticks and the labels, in the
// order the tick side asks for.
constexpr int EdgeOffset = 1;
constexpr int PointerSize = 8;
constexpr int GrooveInset = 1;
constexpr int TickGap = 1;
constexpr int MajorTickLength = 4;
constexpr int MinorTickLength = 1;
constexpr int LabelGap = 1;
// Clear pixels wanted between the labels of neighbouring ticks.
constexpr int LabelSpacing = 2;

constexpr int WheelNotch = 120;

constexpr QRgb FaceColor = 0xF0F0F0;
constexpr QRgb TextColor = 0x000000;
constexpr QRgb GrooveFill = 0xD4D4D4;
constexpr QRgb OuterShadow = 0xA0A0A0;
constexpr QRgb OuterLight = 0xFFFFFF;
constexpr QRgb InnerShadow = 0x696969;
constexpr QRgb InnerLight = 0xE3E3E3;
constexpr QRgb PointerFrame = 0x004000;
constexpr QRgb PointerLit = 0x00FF00;
constexpr QRgb PointerDim = 0x00C000;
constexpr QRgb PointerGlint = 0xC0FFC0;

int pointerStart(double along)
{
    return qRound(along - PointerSize / 2.0);
}

QString labelText(double value)
{
    return QString::number(value, 'f', 0);
}

// Light falls from the top left, so a sunken edge is dark above and left, light below and right.
void drawSunkenEdge(QPainter& painter, const QRect& r, QRgb shadow, QRgb light)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(shadow));
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor(shadow));
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(light));
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(light));
}

} // namespace

TiSlider::TiSlider(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::WheelFocus);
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
    if (std::isnan(position))
        return;
    const double clamped = std::clamp(position, positionMin_, positionMax_);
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
    positionMax_ = std::max(positionMax_, value);
    update();
    SetPosition(position_);
}

void TiSlider::SetPositionMax(double value)
{
    if (std::isnan(value) || value == positionMax_)
        return;
    positionMax_ = value;
    positionMin_ = std::min(positionMin_, value);
    update();
    SetPosition(position_);
}

void TiSlider::SetOrientation(TOrientation orientation)
{
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    updateGeometry();
    update();
}

void TiSlider::SetReverseScale(bool on)
{
    if (on == reverseScale_)
        return;
    reverseScale_ = on;
    update();
}

void TiSlider::SetOrientationTickMarks(TTickMarksSide side)
{
    if (side == tickMarksSide_)
        return;
    tickMarksSide_ = side;
    update();
}

void TiSlider::SetTickMajorCount(int count)
{
    if (count == tickMajorCount_)
        return;
    tickMajorCount_ = count;
    updateGeometry();
    update();
}

void TiSlider::SetTickMinorCount(int count)
{
    if (count == tickMinorCount_)
        return;
    tickMinorCount_ = count;
    update();
}

void TiSlider::SetTickLabelFont(const QFont& font)
{
    if (font == tickLabelFont_)
        return;
    tickLabelFont_ = font;
    updateGeometry();
    update();
}

double TiSlider::pixelsPerUnit() const
{
    const double range = positionMax_ - positionMin_;
    return range > 0 ? std::max(scaleLength(), 1.0) / range : 0.0;
}

QPointF TiSlider::pointerCentre(double position) const
{
    return orient(QPointF(alongFor(position), crossLayout().pointer + PointerSize / 2.0));
}

QSize TiSlider::sizeHint() const
{
    const int along =
        qRound(2 * ScaleMargin + std::max(tickMajorCount_ - 1, 1) * PreferredTickPitch);
    const int across = crossLayout().extent + EdgeOffset;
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
    return ScaleMargin + (growsAlongAxis() ? fraction : 1.0 - fraction) * scaleLength();
}

QFont TiSlider::labelFont() const
{
    QFont font = tickLabelFont_;
    if (!horizontal() || tickMajorCount_ < 2)
        return font;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int i = 0; i < tickMajorCount_; ++i)
        widest = std::max(widest, metrics.tightBoundingRect(labelText(tickValue(i))).width());
    // Two-digit labels of a narrow face still touch at the 11-pixel pitch; drawing their digits
    // half a pixel closer keeps neighbours apart without changing the face or its size.
    const double pitch = std::abs(alongFor(tickValue(1)) - alongFor(tickValue(0)));
    if (widest + LabelSpacing > pitch)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    return font;
}

TiSlider::CrossLayout TiSlider::crossLayout() const
{
    const QFontMetrics metrics(labelFont());
    int labelExtent = 0;
    for (int i = 0; i < tickMajorCount_; ++i) {
        const QRect bounds = metrics.tightBoundingRect(labelText(tickValue(i)));
        labelExtent = std::max(labelExtent, horizontal() ? bounds.height() : bounds.width());
    }
    CrossLayout layout{};
    if (tickMarksSide_ == TTickMarksSide::BottomRight) {
        layout.pointer = EdgeOffset;
        layout.ticks = layout.pointer + PointerSize + TickGap;
        layout.minorTicks = layout.ticks;
        layout.labelEdge = layout.ticks + MajorTickLength + LabelGap;
        layout.extent = layout.labelEdge + labelExtent;
    } else {
        layout.labelEdge = EdgeOffset + labelExtent;
        layout.ticks = layout.labelEdge + LabelGap;
        layout.minorTicks = layout.ticks + MajorTickLength - MinorTickLength;
        layout.pointer = layout.ticks + MajorTickLength + TickGap;
        layout.extent = layout.pointer + PointerSize;
    }
    return layout;
}

double TiSlider::tickValue(int index) const
{
    if (tickMajorCount_ <= 1)
        return positionMin_;
    return positionMin_ + (positionMax_ - positionMin_) * index / (tickMajorCount_ - 1);
}

void TiSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(FaceColor));
    const CrossLayout layout = crossLayout();
    drawTrack(painter, layout);
    drawTicks(painter, layout);
    drawPointer(painter, layout);
}

void TiSlider::drawTrack(QPainter& painter, const CrossLayout& layout) const
{
    // One pixel beyond the pointer at either end of its travel.
    const int first = pointerStart(ScaleMargin) - 1;
    const int last = pointerStart(ScaleMargin + scaleLength()) + PointerSize;
    const QRect groove = orient(QRect(first, layout.pointer + GrooveInset, last - first + 1,
                                      PointerSize - 2 * GrooveInset));
    painter.fillRect(groove, QColor(GrooveFill));
    drawSunkenEdge(painter, groove, OuterShadow, OuterLight);
    drawSunkenEdge(painter, groove.adjusted(1, 1, -1, -1), InnerShadow, InnerLight);
}

void TiSlider::drawTicks(QPainter& painter, const CrossLayout& layout) const
{
    painter.setFont(labelFont());
    painter.setPen(QColor(TextColor));
    for (int i = 0; i < tickMajorCount_; ++i) {
        const double along = alongFor(tickValue(i));
        painter.fillRect(orient(QRect(int(std::floor(along)), layout.ticks, 1, MajorTickLength)),
                         QColor(TextColor));
        drawLabel(painter, layout, along, labelText(tickValue(i)));
        if (i + 1 == tickMajorCount_)
            continue;
        const double next = alongFor(tickValue(i + 1));
        for (int j = 1; j <= tickMinorCount_; ++j) {
            const double minor = along + (next - along) * j / (tickMinorCount_ + 1);
            painter.fillRect(
                orient(QRect(int(std::floor(minor)), layout.minorTicks, 1, MinorTickLength)),
                QColor(TextColor));
        }
    }
}

void TiSlider::drawLabel(QPainter& painter, const CrossLayout& layout, double along,
                         const QString& text) const
{
    // Placed by the ink of the digits, not by the font's line box, so that the labels sit as
    // close to their ticks as the narrow strip needs.
    const QRect ink = orient(painter.fontMetrics().tightBoundingRect(text));
    const double x = qRound(std::floor(along) + 0.5 - (ink.left() + ink.width() / 2.0));
    const double y = tickMarksSide_ == TTickMarksSide::TopLeft
                         ? layout.labelEdge - (ink.top() + ink.height())
                         : layout.labelEdge - ink.top();
    painter.drawText(orient(QPointF(x, y)), text);
}

void TiSlider::drawPointer(QPainter& painter, const CrossLayout& layout) const
{
    const QRect body = orient(
        QRect(pointerStart(alongFor(position_)), layout.pointer, PointerSize, PointerSize));
    painter.fillRect(body, QColor(PointerFrame));
    painter.fillRect(body.adjusted(1, 1, -1, -1), QColor(hasFocus() ? PointerLit : PointerDim));
    painter.fillRect(QRect(body.left() + 2, body.top() + 2, 1, 1), QColor(PointerGlint));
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
    const int notches = wheelRemainder_ / WheelNotch;
    wheelRemainder_ -= notches * WheelNotch;
    if (notches != 0)
        SetPosition(position_ + notches * wheelStep_);
    event->accept();
}

void TiSlider::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void TiSlider::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
