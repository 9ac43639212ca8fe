/*
 * Draws one line of text in the font, enlarged, and reports which glyph was clicked. A change of
 * text, space width, colour or font runs setLine, which lays the characters out as pieces and
 * renders them into line_ at one image pixel per font pixel. The scale enters only in painting,
 * hit-testing and the size hint, so setScale rebuilds nothing. After the font's contents change,
 * fontChanged must be called, or the old image and positions stay.
 */
#include "app/TextPreviewView.h"

#include "font/FontDocument.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr uint SpaceCode = ' ';

} // namespace

TextPreviewView::TextPreviewView(const FontDocument& font, QWidget* parent) : QWidget(parent), font_(font)
{
    // paintEvent fills all of the exposed area itself, so Qt need not erase it first.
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
    // glyphAt and paintEvent divide by the scale, so it must not fall below 1.
    scale = std::max(scale, 1);
    if (scale == scale_)
        return;
    scale_ = scale;
    updateGeometry();
    update();
}

void TextPreviewView::setSpaceWidth(int width)
{
    // A negative advance would move later pieces to the left, and the search in glyphAt needs
    // their positions in ascending order.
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

void TextPreviewView::fontChanged()
{
    setLine();
}

int TextPreviewView::lineHeight() const
{
    // A height above GlyphRowSlots is cut, so that no row is asked for that a glyph does not have.
    return std::min(int(font_.FontHeight()), GlyphRowSlots);
}

void TextPreviewView::setLine()
{
    // Lay the characters out by code point, so that a character outside the basic plane is one box.
    pieces_.clear();
    int x = 0;
    int right = 0;
    // The cut counts UTF-16 units, before the conversion: a character outside the basic plane uses
    // up two of MaxCharacters.
    const QList<uint> codes = text_.left(MaxCharacters).toUcs4();
    for (const uint code : codes) {
        Piece piece;
        piece.x = x;
        if (code == SpaceCode) {
            piece.advance = spaceWidth_;
        } else if (code >= uint(FirstCode) && code < uint(FirstCode + GlyphCount)) {
            piece.kind = Kind::Glyph;
            piece.glyph = int(code) - FirstCode;
            piece.advance = font_.glyph(piece.glyph).Width;
            // Ink may lie beyond the advance. A last glyph at 10 with width 5 still needs the
            // image to reach 10 + GlyphColumns, or the pixel writes below would run past the end
            // of a row.
            right = std::max(right, x + GlyphColumns);
        } else {
            piece.kind = Kind::Missing;
            piece.advance = std::max(spaceWidth_, MinMissingWidth);
        }
        x += piece.advance;
        right = std::max(right, x);
        pieces_.push_back(piece);
    }

    lineWidth_ = right;
    const int height = lineHeight();
    if (right == 0 || height == 0) {
        // The null image makes paintEvent stop after the background.
        line_ = QImage();
    } else {
        line_ = QImage(right, height, QImage::Format_RGB32);
        line_.fill(Qt::black);
        QPainter painter(&line_);
        // An outline drawn with this one-pixel pen covers one pixel more than the size given,
        // hence the minus 1 below: an advance of 6 fills columns 0 to 5 of its box.
        painter.setPen(MissingColour);
        // Boxes first, so that a glyph reaching into one is never hidden by it.
        for (const Piece& piece : pieces_)
            if (piece.kind == Kind::Missing)
                painter.drawRect(piece.x, 0, piece.advance - 1, height - 1);
        // The painter must let go of the image before its rows are written directly.
        painter.end();
        const QRgb lit = litColour_.rgb();
        for (const Piece& piece : pieces_) {
            if (piece.kind != Kind::Glyph)
                continue;
            const GlyphRecord& glyph = font_.glyph(piece.glyph);
            for (int row = 0; row < height; ++row) {
                // Format_RGB32 stores each pixel as one 32-bit QRgb, which is what allows the
                // cast.
                auto* line = reinterpret_cast<QRgb*>(line_.scanLine(row));
                for (int col = 0; col < GlyphColumns; ++col)
                    if (glyph.pixel(row, col))
                        line[piece.x + col] = lit;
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
    const int col = x / scale_;
    // Finds the first piece that starts right of the column; the one before it is the candidate.
    // With pieces at 0, 6 and 12, column 7 finds 12 and steps back to 6.
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), col,
                                        [](int column, const Piece& piece) { return column < piece.x; });
    // Characters of width 0 share their x with the next one; the last of them at this x owns it.
    if (after == pieces_.begin())
        return -1;
    const Piece& piece = *std::prev(after);
    // The advance decides, not the ink: a pixel reaching past it belongs to the next piece, or to
    // none at the end of the line.
    if (col >= piece.x + piece.advance || piece.kind != Kind::Glyph)
        return -1;
    return piece.glyph;
}

QSize TextPreviewView::sizeHint() const
{
    return {2 * Margin + lineWidth_ * scale_, 2 * Margin + lineHeight() * scale_};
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
    // Cutting to the line first keeps the differences below from being negative, so the divisions
    // round down.
    const QRect target = exposed & lineArea;
    if (target.isEmpty())
        return;
    // The whole font pixels that cover the exposed part, drawn as squares of the scale's size.
    const QRect source(QPoint((target.left() - Margin) / scale_, (target.top() - Margin) / scale_),
                       QPoint((target.right() - Margin) / scale_, (target.bottom() - Margin) / scale_));
    // At scale 4, exposed pixels 5 to 10 after the margin touch font pixels 1 and 2, which are
    // drawn whole over 4 to 11. Partial repaints thus meet without uneven squares.
    const QRect scaled(Margin + source.x() * scale_, Margin + source.y() * scale_, source.width() * scale_,
                       source.height() * scale_);
    painter.drawImage(scaled, line_, source);
}

void TextPreviewView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // QWidget's handler ignores the press, which lets the parent have it.
        QWidget::mousePressEvent(event);
        return;
    }
    const int glyph = glyphAt(event->position().toPoint());
    if (glyph >= 0)
        emit glyphClicked(glyph);
}
