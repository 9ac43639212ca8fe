#include "TiSlider.h"

#include "TiSliderStyle.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace TiSliderStyle;

namespace {

// Light falls from the top left, so a sunken edge is dark above and left, light below and right.
void drawSunkenEdge(QPainter& painter, const QRect& r, QRgb shadow, QRgb light)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(shadow));
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor(shadow));
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(light));
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(light));
}

} // namespace

TiSlider::Labels TiSlider::measureLabels() const
{
    Labels labels;
    // Measured on this widget, as the painter that draws the labels measures them.
    const auto measureInk = [this, &labels] {
        const QFontMetrics metrics(labels.font, this);
        labels.ink.clear();
        for (int i = 0; i < tickMajorCount_; ++i)
            labels.ink.push_back(metrics.tightBoundingRect(labelText(tickValue(i))));
    };
    labels.font = tickLabelFont_;
    measureInk();
    if (horizontal() && tickMajorCount_ >= 2) {
        int widest = 0;
        for (const QRect& ink : labels.ink)
            widest = std::max(widest, ink.width());
        // Two-digit labels of a narrow face still touch at the 11-pixel pitch; drawing their digits
        // half a pixel closer keeps neighbours apart without changing the face or its size.
        const double pitch = std::abs(alongFor(tickValue(1)) - alongFor(tickValue(0)));
        if (widest + LabelSpacing > pitch) {
            labels.font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
            measureInk();
        }
    }

    int labelExtent = 0;
    for (const QRect& ink : labels.ink)
        labelExtent = std::max(labelExtent, horizontal() ? ink.height() : ink.width());
    CrossLayout& layout = labels.layout;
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
    return labels;
}

const TiSlider::Labels& TiSlider::labels() const
{
    if (!labels_)
        labels_ = measureLabels();
    return *labels_;
}

void TiSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(FaceColor));
    drawTrack(painter);
    drawTicks(painter);
    drawPointer(painter);
}

void TiSlider::drawTrack(QPainter& painter) const
{
    // One pixel beyond the pointer at either end of its travel.
    const int first = pointerStart(ScaleMargin) - 1;
    const int last = pointerStart(ScaleMargin + scaleLength()) + PointerSize;
    const QRect groove = orient(QRect(first, layout().pointer + GrooveInset, last - first + 1,
                                      PointerSize - 2 * GrooveInset));
    painter.fillRect(groove, QColor(GrooveFill));
    drawSunkenEdge(painter, groove, OuterShadow, OuterLight);
    drawSunkenEdge(painter, groove.adjusted(1, 1, -1, -1), InnerShadow, InnerLight);
}

void TiSlider::drawTicks(QPainter& painter) const
{
    painter.setFont(labels().font);
    painter.setPen(QColor(TextColor));
    for (int i = 0; i < tickMajorCount_; ++i) {
        const double along = alongFor(tickValue(i));
        painter.fillRect(orient(QRect(int(std::floor(along)), layout().ticks, 1, MajorTickLength)),
                         QColor(TextColor));
        drawLabel(painter, along, i);
        if (i + 1 == tickMajorCount_)
            continue;
        const double next = alongFor(tickValue(i + 1));
        for (int j = 1; j <= tickMinorCount_; ++j) {
            const double minor = along + (next - along) * j / (tickMinorCount_ + 1);
            painter.fillRect(
                orient(QRect(int(std::floor(minor)), layout().minorTicks, 1, MinorTickLength)),
                QColor(TextColor));
        }
    }
}

void TiSlider::drawLabel(QPainter& painter, double along, int tick) const
{
    // Placed by the ink of the digits, not by the font's line box, so that the labels sit as
    // close to their ticks as the narrow strip needs.
    const QRect ink = orient(labels().ink[std::size_t(tick)]);
    const double x = qRound(std::floor(along) + 0.5 - (ink.left() + ink.width() / 2.0));
    const double y = tickMarksSide_ == TTickMarksSide::TopLeft
                         ? layout().labelEdge - (ink.top() + ink.height())
                         : layout().labelEdge - ink.top();
    painter.drawText(orient(QPointF(x, y)), labelText(tickValue(tick)));
}

void TiSlider::drawPointer(QPainter& painter) const
{
    const QRect body = orient(
        QRect(pointerStart(alongFor(position_)), layout().pointer, PointerSize, PointerSize));
    painter.fillRect(body, QColor(PointerFrame));
    painter.fillRect(body.adjusted(1, 1, -1, -1), QColor(hasFocus() ? PointerLit : PointerDim));
    painter.fillRect(QRect(body.left() + 2, body.top() + 2, 1, 1), QColor(PointerGlint));
}
