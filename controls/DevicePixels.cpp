/*
 * Rounds a layout given in logical pixels to whole device pixels. deviceAxis fixes the cell, gap
 * and origin of one axis, and the axis then turns coordinates into cell indexes for hit tests and
 * painting. The mapping and the painter must round the widget's corner alike, or a click would
 * land on a different pixel than the one drawn.
 */
#include "DevicePixels.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The rounding both the painter and the mapping use, so that they agree on the pixel.
qreal nearestPixel(qreal device)
{
    return std::floor(device + 0.5);
}

} // namespace

int DeviceAxis::cellBefore(qreal device) const
{
    return int(std::floor((device - origin) / pitch()));
}

int DeviceAxis::cellAt(qreal device, int count) const
{
    // An empty cell is refused first, because with no gap either the pitch is zero and cellBefore
    // would divide by it.
    if (cell <= 0 || device < origin)
        return -1;
    const int index = cellBefore(device);
    if (index >= count || std::floor(device) - start(index) >= cell)
        return -1;
    return index;
}

DeviceAxis deviceAxis(qreal ratio, int origin, int cell, int gap, int count)
{
    DeviceAxis axis;
    axis.gap = gap > 0 ? std::max(1, int(nearestPixel(gap * ratio))) : 0;
    // A hair over the whole number it should be must not lose a pixel to rounding.
    const int pitch = std::max(axis.gap + (cell > 0 ? 1 : 0), int(std::floor((cell + gap) * ratio + 1e-6)));
    // The cell takes what the gap leaves of the pitch. At ratio 1.25, cell 10 and gap 1 give a gap
    // of 1, a pitch of 13 (from 13.75) and a cell of 12.
    axis.cell = pitch - axis.gap;
    const qreal logicalSpan = count * (cell + gap) - gap;
    const int span = count * pitch - axis.gap;
    axis.origin = int(nearestPixel((origin + logicalSpan / 2) * ratio - span / 2.0));
    return axis;
}

int devicePixelsPer(qreal ratio, int scale)
{
    return std::max(1, int(std::floor(scale * ratio + 1e-6)));
}

DevicePixelMapping::DevicePixelMapping(const QWidget& widget) : ratio_(widget.devicePixelRatioF())
{
    // The painter starts at the widget's corner in its window's pixels, rounded to a pixel.
    const QPointF corner = QPointF(widget.mapTo(widget.window(), QPoint(0, 0))) * ratio_;
    // Rounded minus exact corner: a corner at 12.5 rounds to 13 and gives a shift of 0.5, which
    // toDevice subtracts.
    shift_ = QPointF(nearestPixel(corner.x()), nearestPixel(corner.y())) - corner;
}

QRect DevicePixelMapping::toLogical(const QRect& device) const
{
    const QRectF logical(QPointF(device.topLeft()) + shift_, QSizeF(device.size()));
    return QRectF(logical.topLeft() / ratio_, logical.size() / ratio_).toAlignedRect();
}

DevicePixelPainter::DevicePixelPainter(QPainter& painter)
    : painter_(painter), logical_(painter.worldTransform()), ratio_(painter.device()->devicePixelRatioF())
{
    const QTransform toDevice = painter.deviceTransform();
    const QTransform wanted = QTransform::fromTranslate(nearestPixel(toDevice.dx()), nearestPixel(toDevice.dy()));
    // The inverse times logical_ cancels what the painter applies after its world transform,
    // leaving only the whole-pixel translation.
    painter.setWorldTransform(wanted * toDevice.inverted() * logical_);
}

DevicePixelPainter::~DevicePixelPainter()
{
    painter_.setWorldTransform(logical_);
}

QRect DevicePixelPainter::fromLogical(const QRectF& logical) const
{
    const QPointF topLeft = logical.topLeft() * ratio_;
    const QPointF bottomRight = logical.bottomRight() * ratio_;
    // QRect's corners are inclusive, hence the -1: edges at 12.5 and 15 give pixels 13 to 14, and
    // rectangles sharing an edge don't overlap.
    return QRect(QPoint(int(nearestPixel(topLeft.x())), int(nearestPixel(topLeft.y()))),
                 QPoint(int(nearestPixel(bottomRight.x())) - 1, int(nearestPixel(bottomRight.y())) - 1));
}
