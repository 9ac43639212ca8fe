#include "TiLedMatrix.h"

#include "DevicePixels.h"
#include "HeldPress.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr int MaxAutoWidth = 3600;
constexpr int MaxAutoHeight = 2880;

// Sizes, gaps and counts below zero mean nothing; taking them as zero keeps the geometry sane.
// Returns whether the field changed.
bool assignNonNegative(int& field, int value)
{
    value = std::max(0, value);
    if (value == field)
        return false;
    field = value;
    return true;
}

// The slot in which a button's press is remembered; -1 for buttons the matrix does not report.
int buttonSlot(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 0;
    case Qt::RightButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    default:
        return -1;
    }
}

// The pixel under a position; rounding would put points just left of or above the control on it.
QPoint pixelAt(const QPointF& position)
{
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

// The first and last index along one axis whose cells reach into the device pixels from..to.
std::pair<int, int> cellsWithin(int from, int to, const DeviceAxis& axis, int count)
{
    if (axis.cell <= 0)
        return {0, -1};
    return {std::max(0, axis.cellBefore(from - axis.cell) + 1), std::min(count - 1, axis.cellBefore(to))};
}

} // namespace

TiLedMatrix::TiLedMatrix(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // paintEvent covers every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    active_.assign(static_cast<std::size_t>(rowCount_ * colCount_), false);
    layoutChanged();
}

void TiLedMatrix::SetRowCount(int count)
{
    if (!assignNonNegative(rowCount_, count))
        return;
    active_.assign(static_cast<std::size_t>(rowCount_ * colCount_), false);
    layoutChanged();
}

void TiLedMatrix::SetColCount(int count)
{
    if (!assignNonNegative(colCount_, count))
        return;
    active_.assign(static_cast<std::size_t>(rowCount_ * colCount_), false);
    layoutChanged();
}

void TiLedMatrix::SetIndicatorWidth(int width)
{
    if (assignNonNegative(indicatorWidth_, width))
        layoutChanged();
}

void TiLedMatrix::SetIndicatorHeight(int height)
{
    if (assignNonNegative(indicatorHeight_, height))
        layoutChanged();
}

void TiLedMatrix::SetSpacingHorizontal(int spacing)
{
    if (assignNonNegative(spacingHorizontal_, spacing))
        layoutChanged();
}

void TiLedMatrix::SetSpacingVertical(int spacing)
{
    if (assignNonNegative(spacingVertical_, spacing))
        layoutChanged();
}

void TiLedMatrix::SetOuterMargin(int margin)
{
    if (assignNonNegative(outerMargin_, margin))
        layoutChanged();
}

void TiLedMatrix::SetAutoSize(bool on)
{
    if (on == autoSize_)
        return;
    autoSize_ = on;
    layoutChanged();
}

void TiLedMatrix::SetIndicatorActiveColor(const QColor& color)
{
    if (color == activeColor_)
        return;
    activeColor_ = color;
    update();
}

QColor TiLedMatrix::IndicatorInactiveColor() const
{
    return QColor(activeColor_.red() / 3, activeColor_.green() / 3, activeColor_.blue() / 3);
}

void TiLedMatrix::SetBackGroundColor(const QColor& color)
{
    if (color == backgroundColor_)
        return;
    backgroundColor_ = color;
    update();
}

void TiLedMatrix::SetIndicatorActive(int Row, int Col, bool Value)
{
    checkIndex(Row, Col);
    const auto index = static_cast<std::size_t>(Row * colCount_ + Col);
    if (active_[index] == Value)
        return;
    active_[index] = Value;
    // One growing rectangle per paint: a region of hundreds of separate cells costs more to build
    // than repainting the box around them when a whole glyph is redrawn.
    dirtyCells_ |= indicatorRect(Row, Col);
    update(dirtyCells_);
}

bool TiLedMatrix::GetIndicatorActive(int Row, int Col) const
{
    checkIndex(Row, Col);
    return active_[static_cast<std::size_t>(Row * colCount_ + Col)];
}

std::optional<TiLedMatrix::Cell> TiLedMatrix::indicatorAt(QPoint position) const
{
    return indicatorUnder(QPointF(position));
}

std::optional<TiLedMatrix::Cell> TiLedMatrix::indicatorUnder(QPointF position) const
{
    const DevicePixelMapping mapping(*this);
    const QPointF device = mapping.toDevice(position);
    const int col = columnAxis(mapping.ratio()).cellAt(device.x(), colCount_);
    const int row = rowAxis(mapping.ratio()).cellAt(device.y(), rowCount_);
    if (row < 0 || col < 0)
        return std::nullopt;
    return Cell{row, col};
}

QRect TiLedMatrix::indicatorRect(int Row, int Col) const
{
    const DevicePixelMapping mapping(*this);
    return mapping.toLogical(deviceIndicatorRect(columnAxis(mapping.ratio()), rowAxis(mapping.ratio()), Row, Col));
}

QRect TiLedMatrix::deviceIndicatorRect(const DeviceAxis& columns, const DeviceAxis& rows, int Row, int Col)
{
    return QRect(columns.start(Col), rows.start(Row), columns.cell, rows.cell);
}

DeviceAxis TiLedMatrix::columnAxis(qreal ratio) const
{
    return deviceAxis(ratio, firstIndicatorOrigin().x(), indicatorWidth_, spacingHorizontal_, colCount_);
}

DeviceAxis TiLedMatrix::rowAxis(qreal ratio) const
{
    return deviceAxis(ratio, firstIndicatorOrigin().y(), indicatorHeight_, spacingVertical_, rowCount_);
}

QSize TiLedMatrix::sizeHint() const
{
    return QSize(std::min(2 * outerMargin_ + (indicatorWidth_ + spacingHorizontal_) * colCount_, MaxAutoWidth),
                 std::min(2 * outerMargin_ + (indicatorHeight_ + spacingVertical_) * rowCount_, MaxAutoHeight));
}

bool TiLedMatrix::event(QEvent* event)
{
    if (endsHeldPress(*event))
        pressLost();
    return QWidget::event(event);
}

void TiLedMatrix::paintEvent(QPaintEvent* event)
{
    dirtyCells_ = QRect();
    const QRect exposed = event->rect();
    QPainter painter(this);
    painter.fillRect(exposed, backgroundColor_);

    // The cells in whole device pixels, so that on a screen scaled by a fraction they stay sharp
    // and of one size.
    const DevicePixelPainter device(painter);
    const DeviceAxis columns = columnAxis(device.ratio());
    const DeviceAxis rows = rowAxis(device.ratio());
    const QRect area = device.fromLogical(exposed);
    const auto [firstRow, lastRow] = cellsWithin(area.top(), area.bottom(), rows, rowCount_);
    const auto [firstCol, lastCol] = cellsWithin(area.left(), area.right(), columns, colCount_);
    const QColor inactive = IndicatorInactiveColor();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            const bool on = active_[static_cast<std::size_t>(row * colCount_ + col)];
            painter.fillRect(deviceIndicatorRect(columns, rows, row, col), on ? activeColor_ : inactive);
        }
    }
}

void TiLedMatrix::mousePressEvent(QMouseEvent* event)
{
    const int slot = buttonSlot(event->button());
    if (slot < 0) {
        event->ignore();
        return;
    }
    const QPoint position = pixelAt(event->position());
    // Remembered before the handler runs, so that a handler that throws leaves the press in place.
    pressedCell_[static_cast<std::size_t>(slot)] = indicatorUnder(event->position());
    heldButtons_ |= event->button();
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), position.x(), position.y());
}

void TiLedMatrix::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives only as this event: report it as the press it is.
    mousePressEvent(event);
}

void TiLedMatrix::mouseMoveEvent(QMouseEvent* event)
{
    // A button this control saw go down is up without its release having come here.
    if (heldButtons_ & ~event->buttons())
        pressLost();
    const QPoint position = pixelAt(event->position());
    if (const auto cell = indicatorUnder(event->position()); cell && OnMouseMoveIndicator)
        OnMouseMoveIndicator(cell->Row, cell->Col);
    if (OnMouseMove)
        OnMouseMove(this, event->button(), event->modifiers(), position.x(), position.y());
}

void TiLedMatrix::mouseReleaseEvent(QMouseEvent* event)
{
    const int slot = buttonSlot(event->button());
    if (slot < 0) {
        event->ignore();
        return;
    }
    const QPoint position = pixelAt(event->position());
    const auto pressed = std::exchange(pressedCell_[static_cast<std::size_t>(slot)], std::nullopt);
    heldButtons_ &= ~event->button();
    if (const auto cell = indicatorUnder(event->position()); cell && cell == pressed && OnClickIndicator)
        OnClickIndicator(cell->Row, cell->Col);
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), position.x(), position.y());
}

void TiLedMatrix::layoutChanged()
{
    updateGeometry();
    if (autoSize_)
        resize(sizeHint());
    update();
}

QPoint TiLedMatrix::firstIndicatorOrigin() const
{
    return QPoint((width() - (indicatorWidth_ + spacingHorizontal_) * colCount_) / 2 + 1,
                  (height() - (indicatorHeight_ + spacingVertical_) * rowCount_) / 2 + 1);
}

void TiLedMatrix::checkIndex(int Row, int Col) const
{
    if (Row < 0 || Row >= rowCount_ || Col < 0 || Col >= colCount_)
        throw std::out_of_range("Index out of bounds");
}

void TiLedMatrix::pressLost()
{
    if (heldButtons_ == Qt::NoButton)
        return;
    heldButtons_ = Qt::NoButton;
    pressedCell_.fill(std::nullopt);
    if (OnPressLost)
        OnPressLost(this);
}
