/*
 * Moves, clears, copies and pastes blocks of cells in the current glyph. The changes go through
 * changeGlyph as one named step each, and are refused while a drag is under way, whose preview is
 * worked out from the same glyph and selection.
 */
#include "GlyphCanvas.h"

#include "FontEditor.h"
#include "PieceClipboard.h"
#include "Texts.h"

#include <QClipboard>
#include <QGuiApplication>

void GlyphCanvas::moveSelection(int rows, int cols)
{
    if (!selection_ || drag_ != Drag::None)
        return;
    CellBox moved = *selection_;
    moved.topLeft = {moved.topLeft.row + rows, moved.topLeft.col + cols};
    // A selection stays whole on the grid, so that moving it back brings every pixel back.
    if (moved.onGlyph() != moved || (rows == 0 && cols == 0))
        return;
    // The old box is kept because the change needs to know where the pixels come from, while
    // selection_ already holds the new place.
    const CellBox from = *selection_;
    selection_ = moved;
    changeGlyph(Texts::MoveSelectionStep, [&](const GlyphRecord& glyph) { return withBoxMoved(glyph, from, rows, cols); });
    update();
}

void GlyphCanvas::clearSelection()
{
    if (!selection_ || drag_ != Drag::None)
        return;
    const CellBox box = *selection_;
    // A piece of the box's size with no lit pixels, laid over the box, turns its cells off; the
    // selection itself stays.
    changeGlyph(Texts::ClearSelectionStep,
                [&](const GlyphRecord& glyph) { return withPiece(glyph, GlyphPiece{box.rows, box.cols, {}}, box.topLeft); });
}

void GlyphCanvas::copySelection() const
{
    const int glyph = editor_.currentGlyph();
    if (glyph < 0)
        return;
    const GlyphRecord& record = editor_.font().glyph(glyph);
    const int height = editor_.font().FontHeight();
    QGuiApplication::clipboard()->setMimeData(selection_ ? pieceMimeData(pieceOf(record, *selection_))
                                                         : glyphMimeData(record, height));
}

void GlyphCanvas::paste()
{
    if (editor_.currentGlyph() < 0 || drag_ != Drag::None)
        return;
    const std::optional<GlyphPiece> piece = pieceFromMimeData(QGuiApplication::clipboard()->mimeData());
    if (!piece)
        return;
    const Cell at = hoverCell_ ? *hoverCell_ : selection_ ? selection_->topLeft : Cell{};
    changeGlyph(Texts::PasteStep, [&](const GlyphRecord& glyph) { return withPiece(glyph, *piece, at); });
    // What was pasted stays selected, to be moved into place.
    const CellBox pasted = CellBox{at, piece->rows, piece->cols}.onGlyph();
    if (pasted.rows > 0) {
        setTool(CanvasTool::Selection);
        selection_ = pasted;
    }
    update();
}

void GlyphCanvas::dropSelection()
{
    selection_.reset();
    update();
}
