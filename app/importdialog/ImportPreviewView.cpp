#include "ImportPreviewView.h"

#include "Texts.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Rows = (GlyphCount + ImportPreviewView::Columns - 1) / ImportPreviewView::Columns;
constexpr int CellWidth = GlyphColumns * ImportPreviewView::Scale;
const QColor FrameColour(0x80, 0x80, 0x80);
const QColor RefusedColour(0xE0, 0x20, 0x20);

} // namespace

ImportPreviewView::ImportPreviewView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(Texts::ImportedGlyphsName);
}

void ImportPreviewView::showGlyphs(const GlyphTable& glyphs, int height, const std::array<bool, GlyphCount>& refused)
{
    glyphs_ = glyphs;
    height_ = std::clamp(height, 0, MaxFontHeight);
    refused_ = refused;
    updateGeometry();
    update();
}

void ImportPreviewView::setLitColour(const QColor& colour)
{
    lit_ = colour;
    update();
}

int ImportPreviewView::cellHeight() const
{
    // A font of no rows still gets a cell to carry its frame.
    return std::max(height_, 1) * Scale;
}

QRect ImportPreviewView::cellRect(int glyph) const
{
    const int col = glyph % Columns;
    const int row = glyph / Columns;
    return {Gap + col * (CellWidth + Gap), Gap + row * (cellHeight() + Gap), CellWidth, cellHeight()};
}

QSize ImportPreviewView::sizeHint() const
{
    // Always room for the tallest font, so that the dialog keeps its size as the height changes.
    return {Gap + Columns * (CellWidth + Gap), Gap + Rows * (MaxFontHeight * Scale + Gap)};
}

void ImportPreviewView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const QRect cell = cellRect(glyph);
        const GlyphRecord& record = glyphs_[std::size_t(glyph)];
        for (int row = 0; row < height_; ++row)
            for (int col = 0; col < GlyphColumns; ++col)
                if (record.pixel(row, col))
                    painter.fillRect(cell.x() + col * Scale, cell.y() + row * Scale, Scale, Scale, lit_);
        // A one-pixel pen draws a rectangle's right and bottom edges one past them: these lie just
        // outside the cell.
        const bool refused = refused_[std::size_t(glyph)];
        painter.setPen(refused ? RefusedColour : FrameColour);
        painter.drawRect(cell.adjusted(-1, -1, 0, 0));
        if (refused)
            painter.drawRect(cell.adjusted(-2, -2, 1, 1));
    }
}
