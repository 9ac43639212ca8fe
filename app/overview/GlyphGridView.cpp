/*
 * Lays out and paints the cells of the open font's glyphs and keeps them in step with the model.
 * Order_, SlotGlyph_ and GlyphSlot_ describe one arrangement in three directions, so arrangeCells
 * rebuilds them together and gives the same order to the selection for its ranges. relayout then
 * derives the cell size and column count, on which hit testing, cell rectangles and painting all
 * rest. Signals of the model end in a repaint, of single cells where the change names its glyphs,
 * and after a new layout where cells may change size.
 */
#include "GlyphGridView.h"

#include "DevicePixels.h"
#include "FontEditor.h"
#include "Texts.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Room around the pixels for the frame of the current glyph.
constexpr int Margin = 4;
constexpr QRgb Unlit = qRgb(0, 0, 0);
// Columns at and beyond the glyph's width: still black enough to show a pixel lit there.
constexpr QRgb BeyondWidth = qRgb(72, 72, 72);
const QColor ModifiedMark(224, 128, 0);
const QColor CurrentFrame(200, 30, 30);

QString characterOf(const FontEditor& editor, int glyph)
{
    const char32_t character = editor.characterMap().character(FirstCode + glyph);
    // The length is passed because a single char32_t has no terminating zero to stop at.
    return QString::fromUcs4(&character, 1);
}

} // namespace

GlyphGridView::GlyphGridView(const FontEditor& editor, QWidget* parent) : QWidget(parent), Editor_(editor)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background for this widget, so paintEvent must fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(Texts::OverviewGridName);
    connect(&editor, &FontEditor::glyphsChanged, this, &GlyphGridView::repaintGlyphs);
    connect(&editor, &FontEditor::heightChanged, this, [this] {
        relayout();
        update();
    });
    connect(&editor, &FontEditor::fontReplaced, this, [this] {
        relayout();
        update();
    });
    // The labels contain the mapped characters, so their cached layouts are stale as well as the
    // order.
    connect(&editor, &FontEditor::characterMapChanged, this, [this] {
        forgetLabels();
        arrangeCells();
        update();
    });
    // A save clears every glyph's mark.
    connect(&editor, &FontEditor::modifiedChanged, this, qOverload<>(&QWidget::update));
    connect(&editor, &FontEditor::currentGlyphChanged, this, &GlyphGridView::followCurrentGlyph);
    ShownCurrent_ = editor.currentGlyph();
    // With no current glyph the selection stays empty; a negative index must not reach the bitset.
    if (ShownCurrent_ >= 0)
        Selection_.selectOnly(ShownCurrent_);
    // Arranged before the layout, because relayout computes the minimum height from the number of
    // slots.
    arrangeCells();
    relayout();
}

// Selected glyphs stay selected, since the selection holds glyphs and not slots. The layout is
// redone because the two arrangements differ by one slot, the space's.
void GlyphGridView::setMapOrder(bool mapOrder)
{
    if (mapOrder == MapOrder_)
        return;
    MapOrder_ = mapOrder;
    arrangeCells();
    relayout();
    update();
}

// By code, glyph g sits in slot g + 1: 'A', code 65, is glyph 32 in slot 33, which with 16 columns
// is column 1 of row 2. In the map's order slot and position are the same.
void GlyphGridView::arrangeCells()
{
    const CharacterMap& map = Editor_.characterMap();
    Order_.clear();
    SlotGlyph_.clear();
    if (MapOrder_ && !map.isIdentity()) {
        for (const int code : codesInMapOrder(map))
            Order_.push_back(code - FirstCode);
        SlotGlyph_ = Order_;
    } else {
        for (int glyph = 0; glyph < GlyphCount; ++glyph)
            Order_.push_back(glyph);
        // The space before the first glyph keeps the layout of the companion's sheet.
        SlotGlyph_.push_back(-1);
        SlotGlyph_.insert(SlotGlyph_.end(), Order_.begin(), Order_.end());
    }
    // The inverse of SlotGlyph_, for cellRect. A glyph that the order left out would keep its
    // former slot, so the order must name every glyph.
    for (int slot = 0; slot < slotCount(); ++slot)
        if (SlotGlyph_[std::size_t(slot)] >= 0)
            GlyphSlot_[std::size_t(SlotGlyph_[std::size_t(slot)])] = slot;
    Selection_.setOrder(Order_);
}

void GlyphGridView::setScale(int scale)
{
    // Clamped before the comparison, so that asking for 20 at scale 8 changes nothing.
    scale = std::clamp(scale, MinScale, MaxScale);
    if (scale == Scale_)
        return;
    Scale_ = scale;
    relayout();
    update();
}

void GlyphGridView::setLitColour(const QColor& colour)
{
    if (colour == LitColour_)
        return;
    LitColour_ = colour;
    update();
}

// At least one row, so that neither a cell's pixel box nor its image is ever empty, even for a
// font height of 0.
int GlyphGridView::pixelRows() const
{
    return std::max<int>(1, std::min<int>(Editor_.font().FontHeight(), MaxFontHeight));
}

// The wider of the pixels and the label decides the width: at small scales the label can be wider
// than the 16 columns. The sample text is the highest code with a wide letter.
QSize GlyphGridView::measureCell() const
{
    const QFontMetrics metrics = fontMetrics();
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("126 W")) + 4;
    return {std::max(GlyphColumns * Scale_, labelWidth) + 2 * Margin, pixelRows() * Scale_ + 2 * Margin + metrics.height()};
}

// Slots fill the rows from left to right: with 8 columns, slot 33 is column 1 of row 4.
QRect GlyphGridView::slotRect(int slot) const
{
    const QSize cell = cellSize();
    return {QPoint(slot % Columns_ * cell.width(), slot / Columns_ * cell.height()), cell};
}

QRect GlyphGridView::cellRect(int glyph) const
{
    return slotRect(GlyphSlot_[std::size_t(glyph)]);
}

int GlyphGridView::glyphAt(const QPoint& point) const
{
    const QSize cell = cellSize();
    // A point left of or above the grid must not round into its first row or column.
    if (point.x() < 0 || point.y() < 0 || point.x() >= Columns_ * cell.width())
        return -1;
    // Points right of the last column were turned away above; here they would count as the first
    // cells of the next row. The space's slot holds -1 and so answers like a point outside the
    // cells.
    const int slot = point.y() / cell.height() * Columns_ + point.x() / cell.width();
    return slot < slotCount() ? SlotGlyph_[std::size_t(slot)] : -1;
}

QRect GlyphGridView::pixelBox(int glyph) const
{
    const QRect cell = cellRect(glyph);
    // Centres the pixels when the label made the cell wider than they are.
    const int left = cell.left() + (cell.width() - GlyphColumns * Scale_) / 2;
    return {left, cell.top() + Margin, GlyphColumns * Scale_, pixelRows() * Scale_};
}

// The size with the most columns, whatever the present width; the division rounds up, so 95 slots
// in 16 columns take 6 rows.
QSize GlyphGridView::sizeHint() const
{
    const QSize cell = cellSize();
    return {MostColumns * cell.width(), (slotCount() + MostColumns - 1) / MostColumns * cell.height()};
}

// As wide as the fewest columns but as high as the present column count needs, the same size that
// relayout sets as the minimum.
QSize GlyphGridView::minimumSizeHint() const
{
    const QSize cell = cellSize();
    return {FewestColumns * cell.width(), (slotCount() + Columns_ - 1) / Columns_ * cell.height()};
}

// Must run after anything that changes the scale, the font height, the face or the slot count, as
// cellSize() only returns what was stored here. A width of 700 with cells 60 wide gives 11
// columns, and 95 slots then need 9 rows.
void GlyphGridView::relayout()
{
    CellSize_ = measureCell();
    const QSize cell = CellSize_;
    const int columns = std::clamp(width() / cell.width(), FewestColumns, MostColumns);
    Columns_ = columns;
    // In a scroll area the grid grows down as it narrows; the area shows the rest by scrolling.
    setMinimumSize(FewestColumns * cell.width(), (slotCount() + Columns_ - 1) / Columns_ * cell.height());
    updateGeometry();
}

void GlyphGridView::resizeEvent(QResizeEvent*)
{
    const int columns = Columns_;
    relayout();
    // Another column count moves cells to other places, so the whole grid is painted anew.
    if (columns != Columns_)
        update();
}

void GlyphGridView::changeEvent(QEvent* event)
{
    // The cached labels were shaped with the old face, and its metrics are part of the cell's
    // size.
    if (event->type() == QEvent::FontChange) {
        forgetLabels();
        relayout();
        update();
    }
    QWidget::changeEvent(event);
}

// Numbers outside the font are skipped, so callers may pass -1 for "no glyph" untested, as they do
// for the current glyph and the drop target.
void GlyphGridView::repaintGlyphs(const std::vector<int>& glyphs)
{
    for (const int glyph : glyphs)
        if (glyph >= 0 && glyph < GlyphCount)
            update(cellRect(glyph));
}

void GlyphGridView::repaintSelectionChange(const std::vector<int>& before)
{
    const std::vector<int> after = Selection_.glyphs();
    std::vector<int> changed;
    // Needs both lists sorted, which glyphs() ensures. Going from {3, 4, 5} to {5} repaints only 3
    // and 4.
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(changed));
    repaintGlyphs(changed);
}

void GlyphGridView::followCurrentGlyph(int glyph)
{
    // The cell that loses the frame needs a repaint too; ShownCurrent_ remembers it, since the
    // signal brings only the new glyph.
    repaintGlyphs({ShownCurrent_, glyph});
    ShownCurrent_ = glyph;
    // A glyph made current elsewhere (the list, the preview, an undo) becomes the selection.
    if (!Choosing_ && glyph >= 0 && !Selection_.contains(glyph)) {
        const std::vector<int> before = Selection_.glyphs();
        Selection_.selectOnly(glyph);
        repaintSelectionChange(before);
    }
}

// The flag holds only during the emit, so the model's answer must arrive by direct call. Without
// it, a Ctrl+click that takes a glyph out of the selection would put it back, because that glyph
// also becomes current.
void GlyphGridView::choose(int glyph)
{
    Choosing_ = true;
    emit currentGlyphChosen(glyph);
    Choosing_ = false;
}

void GlyphGridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, palette().window());
    const QSize cell = cellSize();
    // Only rows and columns that touch the exposed part are painted. The last row has no limit
    // here; the slot test in the loop stops it at the end of the grid.
    const int firstRow = std::max(0, exposed.top() / cell.height());
    const int lastRow = exposed.bottom() / cell.height();
    const int firstColumn = std::max(0, exposed.left() / cell.width());
    const int lastColumn = std::min(Columns_ - 1, exposed.right() / cell.width());
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int slot = row * Columns_ + column;
            if (slot < slotCount() && SlotGlyph_[std::size_t(slot)] >= 0)
                paintCell(painter, SlotGlyph_[std::size_t(slot)]);
        }
}

// Paints from back to front: highlight, pixels, label, mark of modification, frame. The later
// parts may cover the earlier ones.
void GlyphGridView::paintCell(QPainter& painter, int glyph) const
{
    const QRect cell = cellRect(glyph);
    const bool selected = Selection_.contains(glyph);
    // One pixel is left free on each side, so neighbouring selected cells stay apart.
    if (selected)
        painter.fillRect(cell.adjusted(1, 1, -1, -1), palette().highlight());

    const GlyphRecord& record = Editor_.font().glyph(glyph);
    const QRect box = pixelBox(glyph);
    {
        // Each font pixel a whole number of device pixels, centred in its box: on a screen scaled by
        // a fraction the glyph stays sharp and its pixels of one size. Drawn at that size already,
        // so that the painter copies it: a scaled drawImage costs several times more, and a repaint
        // of all 94 cells is made of them.
        const DevicePixelPainter device(painter);
        const int pixel = devicePixelsPer(device.ratio(), Scale_);
        const QRect area = device.fromLogical(box);
        const int rows = pixelRows();
        // The image starts uninitialised; the loops below write every pixel of it.
        QImage pixels(GlyphColumns * pixel, rows * pixel, QImage::Format_RGB32);
        const QRgb lit = LitColour_.rgb();
        // Written through one pointer: each scanLine() of a writable image checks whether it must
        // detach, and a cell has up to a hundred lines.
        auto* const first = reinterpret_cast<QRgb*>(pixels.bits());
        // In pixels rather than bytes, as the pointer arithmetic below needs: a line of 48 pixels
        // has 192 bytes and a stride of 48.
        const qsizetype stride = pixels.bytesPerLine() / qsizetype(sizeof(QRgb));
        for (int row = 0; row < rows; ++row) {
            QRgb* const line = first + qsizetype(row) * pixel * stride;
            // Lit is tested before the width, so a pixel lit beyond the width keeps the lit
            // colour.
            for (int col = 0; col < GlyphColumns; ++col)
                std::fill_n(line + col * pixel, pixel, record.pixel(row, col) ? lit : col >= record.Width ? BeyondWidth : Unlit);
            for (int copy = 1; copy < pixel; ++copy)
                std::copy_n(line, pixels.width(), line + copy * stride);
        }
        painter.drawImage(area.topLeft() + QPoint((area.width() - pixels.width()) / 2, (area.height() - pixels.height()) / 2),
                          pixels);
    }

    // All that is left below the pixels, bottom margin included. QRect's bottom() is the last row
    // inside, hence the + 1 for the top.
    const QRect label(cell.left(), box.bottom() + 1, cell.width(), cell.bottom() - box.bottom());
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::WindowText));
    drawLabel(painter, label, glyph);

    if (Editor_.glyphModified(glyph)) {
        const QPoint corner = cell.topRight();
        const QPoint mark[] = {corner + QPoint(-9, 1), corner + QPoint(0, 1), corner + QPoint(0, 10)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(ModifiedMark);
        painter.drawPolygon(mark, 3);
        painter.setBrush(Qt::NoBrush);
    }
    // The drop target's dashed frame wins over the current glyph's. Inset by one with a pen of 2,
    // the frame stays inside the cell, so repainting that cell alone removes it.
    if (glyph == Editor_.currentGlyph() || glyph == DropTarget_) {
        QPen frame(glyph == DropTarget_ ? palette().color(QPalette::Highlight) : CurrentFrame, 2);
        if (glyph == DropTarget_)
            frame.setStyle(Qt::DashLine);
        painter.setPen(frame);
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
    }
}

void GlyphGridView::drawLabel(QPainter& painter, const QRect& rect, int glyph) const
{
    // Empty at first and after forgetLabels; each layout is then made when its glyph is first
    // painted.
    if (Labels_.empty())
        Labels_.resize(GlyphCount);
    std::unique_ptr<QTextLayout>& layout = Labels_[std::size_t(glyph)];
    if (!layout) {
        layout = std::make_unique<QTextLayout>(QString::number(FirstCode + glyph) + QLatin1Char(' ') + characterOf(Editor_, glyph),
                                               font(), this);
        QTextOption option(Qt::AlignLeft);
        option.setTextDirection(layoutDirection());
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        // Far wider than any label, so the text stays on the single line read below.
        layout->createLine().setLineWidth(0x01000000);
        layout->endLayout();
    }
    const QTextLine line = layout->lineAt(0);
    const qreal width = line.naturalTextWidth();
    const qreal height = line.ascent() + line.descent();
    const QRectF bounds(rect.x() + (rect.width() - width) / 2, rect.y() + (rect.height() - height) / 2, width, height);
    // The clip is set only for a label that overflows its place, and intersected so that the clip
    // already in force still holds.
    const bool clipped = !QRectF(rect).contains(bounds);
    if (clipped) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(rect.x() + (rect.width() - line.horizontalAdvance()) / 2, bounds.y()));
    if (clipped)
        painter.restore();
}

void GlyphGridView::forgetLabels()
{
    Labels_.clear();
}

// Takes exactly one code point, so empty text, as from many non-character keys, gives -1. The
// whole map is searched before the code itself: if the map shows 'Я' at code 65, typing it finds
// glyph 32. Of several codes with the same character the lowest wins.
int GlyphGridView::glyphForText(const QString& text) const
{
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != 1)
        return -1;
    const char32_t typed = char32_t(characters.front());
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        if (Editor_.characterMap().character(FirstCode + glyph) == typed)
            return glyph;
    const int code = int(typed);
    return code >= FirstCode && code < FirstCode + GlyphCount ? code - FirstCode : -1;
}
