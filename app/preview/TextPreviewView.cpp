#include "TextPreviewView.h"

#include "FontDocument.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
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
    // Tested before dividing: the mouse can be grabbed and report positions left of the widget.
    const int x = position.x() - Margin;
    const int y = position.y() - Margin;
    if (x < 0 || y < 0 || y / scale_ >= lineHeight())
        return -1;
    const std::int64_t col = x / scale_;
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
    const QRect lineArea(Margin, Margin, line_.width() * scale_, line_.height() * scale_);
    const QRect target = exposed & lineArea;
    if (target.isEmpty())
        return;
    // The whole font pixels that cover the exposed part, drawn as squares of the scale's size.
    const QRect source(QPoint((target.left() - Margin) / scale_, (target.top() - Margin) / scale_),
                       QPoint((target.right() - Margin) / scale_, (target.bottom() - Margin) / scale_));
    const QRect scaled(Margin + source.x() * scale_, Margin + source.y() * scale_, source.width() * scale_,
                       source.height() * scale_);
    painter.drawImage(scaled, line_, source);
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
