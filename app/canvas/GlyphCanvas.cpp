/*
 * Shows the editor's current glyph as a grid of enlarged cells, with numbered rows and columns, a
 * guide at the glyph's width, the selection and, under the glyph, an optional sample to trace. The
 * glyph stays in FontEditor, whose signals trigger the repaints. Cell size and widget size give
 * the grid's origin, from which one pair of device-pixel axes serves both painting and finding the
 * cell under a position, so the two agree. A change of tool, cell size, current glyph or whole
 * font calls pressLost first, since a press under way refers to the old state.
 */
#include "GlyphCanvas.h"

#include "DevicePixels.h"
#include "FontEditor.h"
#include "Texts.h"
#include "TracingSample.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The matrix's colours, so that a glyph looks the same in both.
const QColor LitColour(0, 255, 0);
const QColor UnlitColour(0, 85, 0);
const QColor GridColour(0, 30, 0);
// Where the sample draws and the glyph does not: between the unlit and the lit, of another hue.
const QColor UnderlayColour(60, 140, 110);
const QColor GuideColour(255, 160, 0);
const QColor LabelColour(0x40, 0x40, 0x40);
// Over the rows the file does not keep.
const QColor NotKeptShade(0, 0, 0, 150);
const QColor NotKeptHatch(160, 160, 160, 120);

// Keep these ascending: zoomIn and zoomOut search them by halving.
constexpr std::array CellSizes{8, 11, 16, 24, 32, 40, 48};
constexpr int LabelPixelSize = 10;
// Room right of the grid for the mark of a width beyond the 16 columns.
constexpr int MarkRoom = 10;
constexpr int Edge = 4;

// Takes over the family and style of the widget's font but not its size, so the labels stay small
// beside any interface font.
QFont labelFont(const QFont& base)
{
    QFont font(base);
    font.setPixelSize(LabelPixelSize);
    return font;
}

} // namespace

GlyphCanvas::GlyphCanvas(FontEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor)
{
    setFocusPolicy(Qt::StrongFocus);
    // Move events arrive with no button held, too.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill the whole exposed rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Glyph canvas"));
    measureLabels();
    connect(&editor_, &FontEditor::glyphsChanged, this, &GlyphCanvas::glyphsChanged);
    connect(&editor_, &FontEditor::heightChanged, this, [this] { update(); });
    // The map decides which character of the sample belongs to the current glyph, so the underlay
    // may change.
    connect(&editor_, &FontEditor::characterMapChanged, this, [this] { update(); });
    connect(&editor_, &FontEditor::fontReplaced, this, [this] {
        pressLost();
        selection_.reset();
        update();
    });
    connect(&editor_, &FontEditor::currentGlyphChanged, this, [this] {
        pressLost();
        selection_.reset();
        update();
    });
}

// Defined here, where TracingSample is a complete type, as the unique_ptr needs to delete the
// sample.
GlyphCanvas::~GlyphCanvas() = default;

QColor GlyphCanvas::underlayColour()
{
    return UnderlayColour;
}

// Takes ownership; null removes the underlay.
void GlyphCanvas::setSample(std::unique_ptr<TracingSample> sample)
{
    sample_ = std::move(sample);
    update();
}

std::optional<GlyphRecord> GlyphCanvas::underlay() const
{
    const int glyph = editor_.currentGlyph();
    if (!sample_ || glyph < 0)
        return std::nullopt;
    // Glyph 0 has the code FirstCode; the map turns the code into the character to ask the sample
    // for.
    return sample_->glyphFor(editor_.characterMap().character(FirstCode + glyph));
}

// Replaces only the rows within the font's height and keeps the width. With a height of 12, rows 0
// to 11 come from the sample and the rows from 12 on stay as they were. The function passed on
// refers to the local sample glyph, so it has to run before this method returns.
void GlyphCanvas::transferSample()
{
    const auto drawn = underlay();
    if (!drawn)
        return;
    const int height = editor_.font().FontHeight();
    changeGlyph(Texts::TransferSample, [&drawn, height](const GlyphRecord& glyph) {
        GlyphRecord traced = glyph;
        for (int row = 0; row < std::min(height, GlyphRowSlots); ++row)
            traced.Rows[std::size_t(row)] = drawn->Rows[std::size_t(row)];
        return traced;
    });
}

void GlyphCanvas::setCellSize(int pixels)
{
    pixels = std::clamp(pixels, SmallestCell, LargestCell);
    // Compared after clamping, so asking for more at the largest size neither ends a press nor
    // emits the signal.
    if (pixels == cellSize_)
        return;
    pressLost();
    cellSize_ = pixels;
    updateGeometry();
    update();
    emit cellSizeChanged(cellSize_);
}

void GlyphCanvas::zoomIn()
{
    // The first step above the current size, which need not be a step itself: 16 and 20 both go to
    // 24, and 48 stays.
    const auto* next = std::upper_bound(CellSizes.begin(), CellSizes.end(), cellSize_);
    if (next != CellSizes.end())
        setCellSize(*next);
}

void GlyphCanvas::zoomOut()
{
    // Finds the first step not below the current size; the one before it is the next smaller: 16
    // goes to 11, 20 to 16, and 8 stays.
    const auto* next = std::lower_bound(CellSizes.begin(), CellSizes.end(), cellSize_);
    if (next != CellSizes.begin())
        setCellSize(*(next - 1));
}

void GlyphCanvas::setTool(CanvasTool tool)
{
    if (tool == tool_)
        return;
    pressLost();
    tool_ = tool;
    // A selection lives only as long as its tool is chosen.
    if (tool_ != CanvasTool::Selection)
        selection_.reset();
    update();
    emit toolChanged(tool_);
}

void GlyphCanvas::measureLabels()
{
    labelFont_ = labelFont(font());
    const QFontMetrics metrics(labelFont_);
    // One width, that of "16", serves for every number, so the label column does not depend on
    // what it shows.
    numberWidth_ = metrics.horizontalAdvance(QStringLiteral("16"));
    labelRoom_ = QSize(numberWidth_ + 2 * Edge, metrics.height() + Edge);
}

void GlyphCanvas::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        measureLabels();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

QSize GlyphCanvas::sizeHint() const
{
    // One more pixel than the pitches, for the line that closes the grid. The same length serves
    // across and down.
    const int grid = GlyphColumns * pitch() + 1;
    return {labelWidth() + grid + MarkRoom + Edge, labelHeight() + grid + Edge};
}

QPoint GlyphCanvas::gridOrigin() const
{
    // Spare room is split evenly, 21 pixels putting 10 before the grid. In a widget smaller than
    // its hint the room counts as 0, so the labels are not pushed out of view.
    const QSize room = size() - sizeHint();
    return {labelWidth() + std::max(room.width(), 0) / 2, labelHeight() + std::max(room.height(), 0) / 2};
}

// The cells and the grid lines between them in whole device pixels, so that on a screen scaled by a
// fraction every cell is sharp and of one size, and every line as thick as the others.
DeviceAxis GlyphCanvas::columnAxis(qreal ratio) const
{
    // The added 1 steps over the grid's first line: an axis starts at the first cell.
    return deviceAxis(ratio, gridOrigin().x() + 1, cellSize_, 1, GlyphColumns);
}

DeviceAxis GlyphCanvas::rowAxis(qreal ratio) const
{
    return deviceAxis(ratio, gridOrigin().y() + 1, cellSize_, 1, GlyphRowSlots);
}

Cell GlyphCanvas::cellAt(QPointF position) const
{
    const DevicePixelMapping mapping(*this);
    const QPointF device = mapping.toDevice(position);
    // floor and not a cast, which would turn -0.5 into 0 instead of -1. The cell is not limited to
    // the grid here.
    return {rowAxis(mapping.ratio()).cellBefore(std::floor(device.y())),
            columnAxis(mapping.ratio()).cellBefore(std::floor(device.x()))};
}

QRect GlyphCanvas::cellRect(Cell cell) const
{
    const DevicePixelMapping mapping(*this);
    const DeviceAxis columns = columnAxis(mapping.ratio());
    const DeviceAxis rows = rowAxis(mapping.ratio());
    return mapping.toLogical(QRect(columns.start(cell.col), rows.start(cell.row), columns.cell, rows.cell));
}

int GlyphCanvas::guideX(int width) const
{
    const DevicePixelMapping mapping(*this);
    const DeviceAxis columns = columnAxis(mapping.ratio());
    // The line just before column number width, which is the one after the glyph's last column: 5
    // gives the line between columns 4 and 5, counted from 0, and 0 the grid's first line. Widths
    // beyond the grid stop at its last line.
    const int line = columns.start(std::clamp(width, 0, GlyphColumns)) - columns.gap;
    return mapping.toLogical(QRect(line, 0, columns.gap, 1)).center().x();
}

int GlyphCanvas::shownWidth() const
{
    // While the guide is dragged, the width shown is the drag's and not the font's.
    if (drag_ == Drag::Guide)
        return guideWidth_;
    const int glyph = editor_.currentGlyph();
    return glyph < 0 ? 0 : editor_.font().glyph(glyph).Width;
}

void GlyphCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    if (editor_.currentGlyph() < 0)
        return;
    const GlyphRecord glyph = shownGlyph();
    // Each step paints over the ones before, so the guide and the selection stay visible on lit
    // cells.
    paintGrid(painter, event->rect(), glyph);
    paintLabels(painter);
    paintGuides(painter);
    paintSelection(painter);
}

void GlyphCanvas::paintGrid(QPainter& painter, const QRect& exposed, const GlyphRecord& glyph) const
{
    const DevicePixelPainter device(painter);
    const DeviceAxis columns = columnAxis(device.ratio());
    const DeviceAxis rows = rowAxis(device.ratio());
    const QRect grid(columns.origin - columns.gap, rows.origin - rows.gap, GlyphColumns * columns.pitch() + columns.gap,
                     GlyphRowSlots * rows.pitch() + rows.gap);
    const QRect area = device.fromLogical(exposed);
    // The whole area gets the line colour first; the cells painted over it leave the gaps as grid
    // lines.
    painter.fillRect(grid & area, GridColour);
    // Only the cells the exposed rectangle touches.
    const int height = editor_.font().FontHeight();
    const std::optional<GlyphRecord> traced = underlay();
    // The exposed rectangle may reach past the grid. If it lies wholly outside, the last index
    // ends up below the first and nothing is drawn.
    const int firstRow = std::max(rows.cellBefore(area.top()), 0);
    const int lastRow = std::min(rows.cellBefore(area.bottom()), GlyphRowSlots - 1);
    const int firstCol = std::max(columns.cellBefore(area.left()), 0);
    const int lastCol = std::min(columns.cellBefore(area.right()), GlyphColumns - 1);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col) {
            const QRect cell(columns.start(col), rows.start(row), columns.cell, rows.cell);
            const bool underlaid = traced && traced->pixel(row, col);
            painter.fillRect(cell, glyph.pixel(row, col) ? LitColour : underlaid ? UnderlayColour : UnlitColour);
            // Shade and hatch are translucent, so pixels in these rows still show through.
            if (row >= height) {
                painter.fillRect(cell, NotKeptShade);
                painter.fillRect(cell, QBrush(NotKeptHatch, Qt::BDiagPattern));
            }
        }
}

void GlyphCanvas::paintGuides(QPainter& painter) const
{
    const QPoint origin = gridOrigin();
    const int width = shownWidth();
    {
        // On the grid line after the glyph's last column, a pixel wider than it on each side.
        const DevicePixelPainter device(painter);
        const DeviceAxis columns = columnAxis(device.ratio());
        const DeviceAxis rows = rowAxis(device.ratio());
        const int line = columns.start(std::clamp(width, 0, GlyphColumns)) - columns.gap;
        // Scaled to device pixels but at least one: a ratio of 1.25 gives 1, and 1.5 gives 2.
        const int beside = std::max(1, int(std::lround(device.ratio())));
        const int edge = int(std::lround(Edge * device.ratio()));
        const int top = rows.origin - rows.gap - edge;
        const int bottom = rows.start(GlyphRowSlots) + edge;
        painter.fillRect(QRect(line - beside, top, columns.gap + 2 * beside, bottom - top), GuideColour);
    }
    // The device-pixel painter is gone by now; the triangle is set in widget pixels, in the room
    // sizeHint keeps right of the grid.
    if (width > GlyphColumns) {
        // The width reaches past the cells: a triangle pointing on, beside the guide's top.
        const int x = guideX(width);
        const QPoint tip(x + MarkRoom, origin.y() + MarkRoom / 2 + 2);
        const std::array mark{QPoint(x + 2, origin.y()), tip, QPoint(x + 2, origin.y() + MarkRoom + 4)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(GuideColour);
        painter.drawPolygon(mark.data(), int(mark.size()));
    }
}

void GlyphCanvas::paintLabels(QPainter& painter) const
{
    painter.setFont(labelFont_);
    painter.setPen(LabelColour);
    // Every number where they fit, every second or fourth one where they would touch.
    const int needed = numberWidth_ + 2;
    // With numbers 12 wide and a pitch of 9, the 14 needed exceed 9 but not 18, so the labels run
    // 1, 3, 5.
    const int step = needed <= pitch() ? 1 : needed <= 2 * pitch() ? 2 : 4;
    const QPoint origin = gridOrigin();
    for (int i = 0; i < GlyphColumns; i += step) {
        const QString number = QString::number(i + 1);
        const QRect column = cellRect({0, i});
        // Three pitches wide and centred on the cell, so a number wider than its cell is not cut
        // off.
        painter.drawText(QRect(column.left() - pitch(), origin.y() - labelHeight(), 3 * pitch(), labelHeight() - 1),
                         Qt::AlignHCenter | Qt::AlignBottom, number);
        const QRect row = cellRect({i, 0});
        painter.drawText(QRect(origin.x() - labelWidth(), row.top() - pitch(), labelWidth() - Edge, 3 * pitch()),
                         Qt::AlignRight | Qt::AlignVCenter, number);
    }
}

void GlyphCanvas::paintSelection(QPainter& painter) const
{
    if (!selection_)
        return;
    CellBox box = *selection_;
    // The stored selection stays put during a move; only the frame drawn is offset.
    if (drag_ == Drag::MovingSelection)
        box.topLeft = {box.topLeft.row + moveOffset_.row, box.topLeft.col + moveOffset_.col};
    // From the first cell to the last: three rows from row 2 end at row 4. The box needs at least
    // one row and one column.
    const QRect area = cellRect(box.topLeft).united(cellRect({box.topLeft.row + box.rows - 1, box.topLeft.col + box.cols - 1}));
    painter.setBrush(Qt::NoBrush);
    // Black dashes over a solid white frame keep the outline visible on light and dark cells
    // alike.
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void GlyphCanvas::glyphsChanged(const std::vector<int>& glyphs)
{
    // Changes to other glyphs do not show here and cost no repaint.
    if (std::find(glyphs.begin(), glyphs.end(), editor_.currentGlyph()) != glyphs.end())
        update();
}
