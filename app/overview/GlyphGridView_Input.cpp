// What the user does with the cells: clicks and keys choose and select, a drag copies or exchanges.

#include "GlyphGridView.h"

#include "FontEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

void GlyphGridView::mousePressEvent(QMouseEvent* event)
{
    const int glyph = glyphAt(event->position().toPoint());
    // Without a current glyph there is nothing to choose, so the press goes to the base class and
    // starts no drag.
    if (event->button() != Qt::LeftButton || glyph < 0 || Editor_.currentGlyph() < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    const std::vector<int> before = Selection_.glyphs();
    // Shift is tested first and so wins when Ctrl is held too.
    if (event->modifiers() & Qt::ShiftModifier)
        Selection_.extendTo(glyph);
    else if (event->modifiers() & Qt::ControlModifier)
        Selection_.toggle(glyph);
    // A press inside the selection may start dragging it: the selection stays until the release.
    else if (!Selection_.contains(glyph))
        Selection_.selectOnly(glyph);
    repaintSelectionChange(before);
    PressedGlyph_ = glyph;
    PressPosition_ = event->position().toPoint();
    Dragging_ = false;
    // Comes last, so that the selection is settled before the model reports the new current glyph
    // back to followCurrentGlyph.
    choose(glyph);
}

void GlyphGridView::mouseMoveEvent(QMouseEvent* event)
{
    if (PressedGlyph_ < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    // The threshold counts only until the drag begins; moving back near the press does not end it.
    if (!Dragging_ && (at - PressPosition_).manhattanLength() < QApplication::startDragDistance())
        return;
    Dragging_ = true;
    const int over = glyphAt(at);
    // The cell the drag began on is no target, so a release there drops nothing.
    const int target = over == PressedGlyph_ ? -1 : over;
    if (target != DropTarget_) {
        repaintGlyphs({DropTarget_, target});
        DropTarget_ = target;
    }
}

void GlyphGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || PressedGlyph_ < 0)
        return;
    // The state of the press is cleared before any signal goes out, so whatever a drop sets off
    // finds the gesture finished.
    const int pressed = std::exchange(PressedGlyph_, -1);
    const int target = std::exchange(DropTarget_, -1);
    repaintGlyphs({target});
    // A drag leaves the selection as the press made it, even when it ends on no target.
    if (std::exchange(Dragging_, false)) {
        if (target >= 0)
            emit glyphDropped(pressed, target, event->modifiers() & Qt::ControlModifier);
        return;
    }
    // A plain click inside a selection of several selects the one clicked, as a list does.
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        const std::vector<int> before = Selection_.glyphs();
        Selection_.selectOnly(pressed);
        repaintSelectionChange(before);
    }
}

void GlyphGridView::selectAll()
{
    // Without a font there are no glyphs to select.
    if (!Editor_.hasFont())
        return;
    const std::vector<int> before = Selection_.glyphs();
    Selection_.selectAll();
    repaintSelectionChange(before);
}

void GlyphGridView::keyPressEvent(QKeyEvent* event)
{
    const int current = Editor_.currentGlyph();
    if (current < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The keys move through the cells as they are shown, whatever their order.
    const int position = int(std::find(Order_.begin(), Order_.end(), current) - Order_.begin());
    int nextPosition = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        nextPosition = position - 1;
        break;
    case Qt::Key_Right:
        nextPosition = position + 1;
        break;
    case Qt::Key_Up:
        nextPosition = position - Columns_;
        break;
    case Qt::Key_Down:
        // Slots differ from positions by the same amount throughout, 1 by code and 0 in the map's
        // order, so adding the column count leads to the same column one row down.
        nextPosition = position + Columns_;
        break;
    case Qt::Key_Home:
        nextPosition = 0;
        break;
    case Qt::Key_End:
        nextPosition = GlyphCount - 1;
        break;
    default:
        break;
    }
    // Arrow keys can carry the keypad modifier, which must not keep them from moving the current
    // glyph.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (nextPosition != -1 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        // Steps past the end stop at the last glyph: Down from position 90 with 16 columns asks
        // for 106 and gets 93.
        const int next = Order_[std::size_t(std::clamp(nextPosition, 0, GlyphCount - 1))];
        const std::vector<int> before = Selection_.glyphs();
        if (modifiers == Qt::ShiftModifier)
            Selection_.extendTo(next);
        else
            Selection_.selectOnly(next);
        repaintSelectionChange(before);
        choose(next);
        return;
    }
    // Shift is allowed, since capitals need it; combinations with Ctrl, Alt or Meta are left to
    // the base class.
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (const int typed = glyphForText(event->text()); typed >= 0) {
            const std::vector<int> before = Selection_.glyphs();
            Selection_.selectOnly(typed);
            repaintSelectionChange(before);
            choose(typed);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
