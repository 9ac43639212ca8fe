#include "TextPreviewView.h"

#include "DevicePixels.h"
#include "FontDocument.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

TextPreviewView::TextPreviewView(const FontDocument& font, QWidget* parent) : QWidget(parent), font_(font)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setLine();
}

void TextPreviewView::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    setLine();
}

void TextPreviewView::setScale(int scale)
{
    scale = std::max(scale, 1);
    if (scale == scale_)
        return;
    scale_ = scale;
    // How much of the line fits a picture depends on the scale.
    setLine();
}

void TextPreviewView::setSpaceWidth(int width)
{
    width = std::max(width, 0);
    if (width == spaceWidth_)
        return;
    spaceWidth_ = width;
    setLine();
}

void TextPreviewView::setLitColour(const QColor& colour)
{
    if (colour == litColour_)
        return;
    litColour_ = colour;
    setLine();
}

void TextPreviewView::setCharacterMap(const std::optional<CharacterMap>& map)
{
    if (map == map_)
        return;
    map_ = map;
    setLine();
}

void TextPreviewView::fontChanged()
{
    setLine();
}

int TextPreviewView::lineHeight() const
{
    return layout_.Height;
}

void TextPreviewView::setLine()
{
    // By code point, so that a character outside the basic plane is one box.
    const QList<uint> codes = text_.left(MaxCharacters).toUcs4();
    const std::u32string text(codes.begin(), codes.end());
    layout_ = fittingPicture(layOutText(font_, text, {spaceWidth_, map_}), scale_);
    const auto drawn = drawText(font_, layout_);
    const GrayImage* picture = drawn ? &*drawn : nullptr;
    if (!picture || picture->Width == 0 || picture->Height == 0) {
        line_ = QImage();
    } else {
        line_ = QImage(picture->Width, picture->Height, QImage::Format_RGB32);
        const QRgb lit = litColour_.rgb();
        const QRgb missing = MissingColour.rgb();
        const QRgb paper = QColor(Qt::black).rgb();
        for (int y = 0; y < picture->Height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(line_.scanLine(y));
            for (int x = 0; x < picture->Width; ++x) {
                const std::uint8_t shade = picture->at(x, y);
                line[x] = shade == InkShade ? lit : shade == MissingShade ? missing : paper;
            }
        }
    }
    updateGeometry();
    update();
}

int TextPreviewView::glyphAt(QPoint position) const
{
    // In the device pixels the line is drawn in (paintEvent).
    const DevicePixelMapping mapping(*this);
    const QPointF device = mapping.toDevice(QPointF(position));
    const int pixel = devicePixelsPer(mapping.ratio(), scale_);
    const int margin = deviceMargin(mapping.ratio());
    // Tested before dividing: the mouse can be grabbed and report positions left of the widget.
    const int x = int(std::floor(device.x())) - margin;
    const int y = int(std::floor(device.y())) - margin;
    if (x < 0 || y < 0 || y / pixel >= lineHeight())
        return -1;
    const std::int64_t col = x / pixel;
    const auto& characters = layout_.Characters;
    const auto after = std::upper_bound(characters.begin(), characters.end(), col,
                                        [](std::int64_t column, const SetCharacter& c) { return column < c.X; });
    // Characters of width 0 share their x with the next one; the last of them at this x owns it.
    if (after == characters.begin())
        return -1;
    const SetCharacter& set = *std::prev(after);
    if (col >= set.X + set.Advance || set.What != SetCharacter::Kind::Glyph)
        return -1;
    return set.Glyph;
}

QSize TextPreviewView::sizeHint() const
{
    // fittingPicture keeps the line's width at scale well within an int.
    return {2 * Margin + int(layout_.Width) * scale_, 2 * Margin + lineHeight() * scale_};
}

QSize TextPreviewView::minimumSizeHint() const
{
    return sizeHint();
}

void TextPreviewView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, Qt::black);
    if (line_.isNull())
        return;
    // Each font pixel a square of whole device pixels: on a screen scaled by a fraction the text
    // stays sharp and its pixels of one size.
    const DevicePixelPainter device(painter);
    const int pixel = devicePixelsPer(device.ratio(), scale_);
    const int margin = deviceMargin(device.ratio());
    const QRect lineArea(margin, margin, line_.width() * pixel, line_.height() * pixel);
    const QRect target = device.fromLogical(exposed).adjusted(-1, -1, 1, 1) & lineArea;
    if (target.isEmpty())
        return;
    // The whole font pixels that cover the exposed part.
    const QRect source(QPoint((target.left() - margin) / pixel, (target.top() - margin) / pixel),
                       QPoint((target.right() - margin) / pixel, (target.bottom() - margin) / pixel));
    const QRect scaled(margin + source.x() * pixel, margin + source.y() * pixel, source.width() * pixel,
                       source.height() * pixel);
    painter.drawImage(scaled, line_, source);
}

int TextPreviewView::deviceMargin(qreal ratio)
{
    return int(std::floor(Margin * ratio + 0.5));
}

void TextPreviewView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int glyph = glyphAt(event->position().toPoint());
    if (glyph >= 0)
        emit glyphClicked(glyph);
}
