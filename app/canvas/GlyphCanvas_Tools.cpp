/*
 * Turns mouse, wheel and key events into edits of the current glyph. A press picks a kind of drag
 * and stores it in drag_, moves update the drag's members, and the release goes to finishDrag,
 * which makes the change. A stroke differs: its pixels go to the editor as the pointer moves,
 * between beginStroke and endStroke. Until the release, shownGlyph works out a shape or a moved
 * selection from the unchanged glyph, so pressLost can drop either without undoing anything.
 */
#include "GlyphCanvas.h"

#include "DevicePixels.h"
#include "FontEditor.h"
#include "Texts.h"
#include "HeldPress.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// How far from the width guide a press still takes it, in screen pixels.
constexpr int GuideReach = 3;

// Takes the glyph by value and returns the changed copy, so the same helper serves previews and
// real changes.
GlyphRecord withCells(GlyphRecord glyph, const std::vector<Cell>& cells, bool lit)
{
    for (const Cell cell : cells)
        glyph.setPixel(cell.row, cell.col, lit);
    return glyph;
}

Cell clampedToGlyph(Cell cell)
{
    // A cell off the grid goes to the nearest edge: row 17, column -2 becomes row 15, column 0.
    return {std::clamp(cell.row, 0, GlyphRowSlots - 1), std::clamp(cell.col, 0, GlyphColumns - 1)};
}

// The shape a drag of the line or the rectangle tool makes, and the name of its step.
DrawingTool shapeOf(CanvasTool tool)
{
    return tool == CanvasTool::Line ? DrawingTool::Line : DrawingTool::Rectangle;
}

QString stepNameOf(CanvasTool tool)
{
    return tool == CanvasTool::Line ? Texts::LineTool : Texts::RectangleTool;
}

} // namespace

Cell GlyphCanvas::clampedCellAt(QPointF position) const
{
    return clampedToGlyph(cellAt(position));
}

int GlyphCanvas::guideWidthAt(QPointF position) const
{
    const DevicePixelMapping mapping(*this);
    const DeviceAxis columns = columnAxis(mapping.ratio());
    // Half a pitch is added so that the division rounds to the nearest grid line. With a pitch of
    // 25 device pixels, a point 60 from the left line gives 72 / 25 = 2, and one at 63 gives 75 /
    // 25 = 3. Anything left of the first column ends as width 1.
    const int fromLeft = int(std::floor(mapping.toDevice(position).x())) - (columns.origin - columns.gap) + columns.pitch() / 2;
    return std::clamp(fromLeft >= 0 ? fromLeft / columns.pitch() : 0, 1, GlyphColumns);
}

bool GlyphCanvas::onGuide(QPointF position) const
{
    const QPoint origin = gridOrigin();
    // With cells of 24 pixels the pitch is 25 and the span 16 * 25 + 1 = 401, the last pixel being
    // the closing grid line. The guide can be taken up to 4 pixels above or below that.
    const int span = GlyphColumns * pitch() + 1;
    return std::abs(int(position.x()) - guideX(shownWidth())) <= GuideReach && position.y() >= origin.y() - 4
        && position.y() <= origin.y() + span + 4;
}

Cell GlyphCanvas::selectionOffset(QPointF position) const
{
    const Cell at = cellAt(position);
    const CellBox& box = *selection_;
    // The limits keep the whole box on the grid: one of 4 rows starting at row 3 may move from -3
    // to 16 - 3 - 4 = 9 rows.
    return {std::clamp(at.row - pressCell_.row, -box.topLeft.row, GlyphRowSlots - box.topLeft.row - box.rows),
            std::clamp(at.col - pressCell_.col, -box.topLeft.col, GlyphColumns - box.topLeft.col - box.cols)};
}

GlyphRecord GlyphCanvas::shownGlyph() const
{
    const GlyphRecord& glyph = editor_.font().glyph(editor_.currentGlyph());
    switch (drag_) {
    case Drag::Shape:
        return withCells(glyph, toolCells(shapeOf(tool_), pressCell_, lastCell_, constrained_, glyph,
                                          editor_.font().FontHeight()),
                         dragLights_);
    case Drag::MovingSelection:
        return withBoxMoved(glyph, *selection_, moveOffset_.row, moveOffset_.col);
    // These drags have no pixels to preview: a stroke's are in the editor already, and the guide
    // and a new selection change none.
    case Drag::None:
    case Drag::Stroke:
    case Drag::Guide:
    case Drag::Selecting:
        break;
    }
    return glyph;
}

bool GlyphCanvas::changeGlyph(const QString& stepName, const std::function<GlyphRecord(const GlyphRecord&)>& change)
{
    const int glyph = editor_.currentGlyph();
    if (glyph < 0)
        return false;
    // The change works on the glyph as it is now and returns a whole new record, which the editor
    // takes as one step. A negative index means there is no current glyph.
    return editor_.changeGlyph(stepName, glyph, change(editor_.font().glyph(glyph)));
}

void GlyphCanvas::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (drag_ != Drag::None || editor_.currentGlyph() < 0 || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    setFocus(Qt::MouseFocusReason);
    dragButton_ = button;
    dragLights_ = button == Qt::LeftButton;
    const Cell cell = cellAt(event->position());
    // The guide is tested before the tools, so a left press near it drags the width whichever tool
    // is chosen; a right press there still goes to the tool.
    if (button == Qt::LeftButton && onGuide(event->position())) {
        drag_ = Drag::Guide;
        guideWidth_ = guideWidthAt(event->position());
        update();
        return;
    }
    switch (tool_) {
    case CanvasTool::Pencil:
        drag_ = Drag::Stroke;
        lastCell_ = cell;
        editor_.beginStroke(dragLights_);
        if (onGlyph(cell))
            editor_.paintPixel(cell.row, cell.col);
        break;
    case CanvasTool::Line:
    case CanvasTool::Rectangle:
        drag_ = Drag::Shape;
        // Clamped, so that a shape can start from a press beside the grid; pencil and fill instead
        // do nothing at such a cell.
        pressCell_ = lastCell_ = clampedToGlyph(cell);
        constrained_ = event->modifiers() & Qt::ShiftModifier;
        update();
        break;
    case CanvasTool::Fill:
        if (onGlyph(cell))
            changeGlyph(Texts::FillTool, [&](const GlyphRecord& glyph) {
                return withCells(glyph, fillArea(glyph, editor_.font().FontHeight(), cell), dragLights_);
            });
        break;
    case CanvasTool::Selection:
        if (button != Qt::LeftButton)
            break;
        // A press inside the selection moves it, one elsewhere drops it and starts a new one.
        // Released without leaving its cell, that press simply deselects.
        pressCell_ = selection_ && selection_->contains(cell) ? cell : clampedToGlyph(cell);
        drag_ = selection_ && selection_->contains(cell) ? Drag::MovingSelection : Drag::Selecting;
        moveOffset_ = {};
        if (drag_ == Drag::Selecting)
            selection_.reset();
        update();
        break;
    }
}

void GlyphCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const Cell cell = cellAt(event->position());
    hoverCell_ = onGlyph(cell) ? std::optional(cell) : std::nullopt;
    if (drag_ == Drag::None)
        return;
    // The held button went up without its release coming here.
    if (!(event->buttons() & dragButton_)) {
        // The release may have gone elsewhere, so the buttons are checked on each move; otherwise
        // the drag would go on with no button held.
        pressLost();
        return;
    }
    switch (drag_) {
    case Drag::Stroke:
        // An undo or another window's step ended the stroke under way: the rest of the drag is a new one.
        if (!editor_.strokeInProgress())
            editor_.beginStroke(dragLights_);
        // Every cell between the last reported position and this one, so that a fast drag leaves no gap.
        for (const Cell passed : segmentCells(lastCell_, cell))
            editor_.paintPixel(passed.row, passed.col);
        // Not clamped, so that a stroke that leaves the grid and comes back follows the pointer's
        // real path instead of running along the edge.
        lastCell_ = cell;
        return;
    case Drag::Shape:
        lastCell_ = clampedToGlyph(cell);
        constrained_ = event->modifiers() & Qt::ShiftModifier;
        break;
    case Drag::Guide:
        guideWidth_ = guideWidthAt(event->position());
        break;
    case Drag::Selecting:
        // Nothing is selected until the pointer leaves the pressed cell. Once a box exists, coming
        // back to that cell shrinks it to that single cell.
        if (clampedToGlyph(cell) != pressCell_ || selection_)
            selection_ = boxBetween(pressCell_, clampedToGlyph(cell));
        break;
    case Drag::MovingSelection:
        moveOffset_ = selectionOffset(event->position());
        break;
    case Drag::None:
        break;
    }
    update();
}

void GlyphCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (drag_ == Drag::None || event->button() != dragButton_)
        return;
    finishDrag(event->position(), event->modifiers());
}

void GlyphCanvas::finishDrag(QPointF position, Qt::KeyboardModifiers modifiers)
{
    // drag_ is cleared before the change is made: moveSelection returns at once while a drag is
    // under way, so a dragged selection would never move.
    const Drag drag = std::exchange(drag_, Drag::None);
    const int glyph = editor_.currentGlyph();
    switch (drag) {
    case Drag::Stroke:
        editor_.endStroke();
        break;
    case Drag::Shape: {
        // The end and the Shift state come from the release itself, not from the last move, which
        // may be older.
        const Cell end = clampedCellAt(position);
        const bool constrained = modifiers & Qt::ShiftModifier;
        changeGlyph(stepNameOf(tool_), [&](const GlyphRecord& record) {
            return withCells(record,
                             toolCells(shapeOf(tool_), pressCell_, end, constrained, record, editor_.font().FontHeight()),
                             dragLights_);
        });
        break;
    }
    case Drag::Guide: {
        const int width = guideWidthAt(position);
        GlyphRecord resized = editor_.font().glyph(glyph);
        resized.Width = std::uint8_t(width);
        editor_.changeGlyph(Texts::WidthStep, glyph, resized);
        break;
    }
    case Drag::Selecting:
        break;
    case Drag::MovingSelection: {
        const Cell offset = selectionOffset(position);
        moveSelection(offset.row, offset.col);
        break;
    }
    case Drag::None:
        break;
    }
    update();
}

void GlyphCanvas::pressLost()
{
    const Drag drag = std::exchange(drag_, Drag::None);
    if (drag == Drag::Stroke)
        editor_.endStroke();
    // The box was being drawn and goes with the drag. A selection being moved stays where it was,
    // as only moveOffset_ had changed.
    if (drag == Drag::Selecting)
        selection_.reset();
    if (drag != Drag::None)
        update();
}

bool GlyphCanvas::event(QEvent* event)
{
    if (endsHeldPress(*event))
        pressLost();
    // Delete clears the selection here, not the whole glyph as the glyph menu's key does.
    if (event->type() == QEvent::ShortcutOverride && selection_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && !(key->modifiers() & ~Qt::KeypadModifier)) {
            // Accepting the override keeps Qt from running the shortcut, and the key then arrives
            // as an ordinary press in keyPressEvent, which clears the selection.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void GlyphCanvas::leaveEvent(QEvent* event)
{
    hoverCell_.reset();
    QWidget::leaveEvent(event);
}

void GlyphCanvas::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Left to the parent, so that a plain wheel turn scrolls the area around the canvas.
        event->ignore();
        return;
    }
    if (event->angleDelta().y() > 0)
        zoomIn();
    else if (event->angleDelta().y() < 0)
        zoomOut();
    event->accept();
}

void GlyphCanvas::keyPressEvent(QKeyEvent* event)
{
    // Handled before the modifier test below, so that the shape's preview follows Shift even while
    // the pointer stands still.
    if (event->key() == Qt::Key_Shift && drag_ == Drag::Shape) {
        constrained_ = true;
        update();
        return;
    }
    if (event->modifiers() & ~(Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        return moveSelection(0, -1);
    case Qt::Key_Right:
        return moveSelection(0, 1);
    case Qt::Key_Up:
        return moveSelection(-1, 0);
    case Qt::Key_Down:
        return moveSelection(1, 0);
    case Qt::Key_Delete:
        return clearSelection();
    case Qt::Key_Escape:
        // The first Escape gives up a drag under way; the selection is dropped only when there is
        // none.
        if (drag_ != Drag::None)
            return pressLost();
        return dropSelection();
    default:
        QWidget::keyPressEvent(event);
    }
}

void GlyphCanvas::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift && drag_ == Drag::Shape) {
        constrained_ = false;
        update();
        return;
    }
    QWidget::keyReleaseEvent(event);
}
