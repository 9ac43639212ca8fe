#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

class QPainter;
class QWidget;

// On a screen scaled by a fraction (125 %, 150 %) a logical pixel is no whole number of the
// screen's pixels, and cells laid out in logical pixels come out blurred or of uneven sizes. The
// widgets that draw cells lay them out in whole device pixels with these; at 100 % and 200 % the
// layout is the logical one, scaled.

// One axis of a row of equal cells with equal gaps, in device pixels: the logical layout scaled,
// each cell and gap a whole number of pixels (a gap at least one), never longer than the logical
// row and centred on it.
struct DeviceAxis {
    int origin = 0; // the first pixel of the first cell
    int cell = 0;
    int gap = 0;

    int pitch() const { return cell + gap; }
    int start(int index) const { return origin + index * pitch(); }
    // The cell holding a device coordinate, counted from the first even outside `count` cells;
    // in a gap, the cell before it.
    int cellBefore(qreal device) const;
    // The cell holding a device coordinate, or -1 in a gap or outside `count` cells.
    int cellAt(qreal device, int count) const;
};

DeviceAxis deviceAxis(qreal ratio, int origin, int cell, int gap, int count);

// The size, in whole device pixels, of one of `scale` logical pixels: the nearest below (at least
// one), so that a picture drawn with it keeps within its logical box.
int devicePixelsPer(qreal ratio, int scale);

// Where a widget's logical coordinates fall among the device pixels a DevicePixelPainter of it
// draws in, as the widget lies in its window.
class DevicePixelMapping {
public:
    explicit DevicePixelMapping(const QWidget& widget);

    qreal ratio() const { return ratio_; }
    QPointF toDevice(QPointF logical) const { return logical * ratio_ - shift_; }
    // The logical rectangle that covers the device one, for a repaint of it.
    QRect toLogical(const QRect& device) const;

private:
    qreal ratio_;
    QPointF shift_;
};

// For as long as it lives, the painter draws in device pixels: (x, y) is the pixel x right of and
// y below the one nearest the widget's top left corner, and a rectangle of whole numbers covers
// whole pixels.
class DevicePixelPainter {
public:
    explicit DevicePixelPainter(QPainter& painter);
    ~DevicePixelPainter();
    DevicePixelPainter(const DevicePixelPainter&) = delete;
    DevicePixelPainter& operator=(const DevicePixelPainter&) = delete;

    qreal ratio() const { return ratio_; }
    // The logical rectangle's pixels, those it covers for the most part.
    QRect fromLogical(const QRectF& logical) const;

private:
    QPainter& painter_;
    QTransform logical_;
    qreal ratio_;
};
