/*
 * Builds the glyph menu from the glyph operations and the shared commands, and opens it from the
 * glyph list and the matrix.
 */
#include "TForm1.h"

#include "EditorCommands.h"
#include "GlyphOperationActions.h"
#include "TiLedMatrix.h"

#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

void TForm1::createGlyphMenu()
{
    GlyphMenu = new QMenu(this);
    GlyphOperations->addTo(GlyphMenu);
    GlyphMenu->addSeparator();
    GlyphMenu->addActions({Commands.showTextPreview(), Commands.showOverview(), Commands.showCanvas(), Commands.import(),
                           Commands.characterMap()});

    FontMatrixList->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area gives this position in its viewport's coordinates, so the viewport does the
    // mapping.
    connect(FontMatrixList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { GlyphMenu->popup(FontMatrixList->viewport()->mapToGlobal(at)); });
    // The right button paints on the matrix, so there the menu comes with Ctrl held.
    iLedMatrix->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == iLedMatrix && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The modifiers must be exactly Ctrl: with Ctrl+Shift the press goes on to the matrix.
        if (press->button() == Qt::RightButton && press->modifiers() == Qt::ControlModifier) {
            GlyphMenu->popup(press->globalPosition().toPoint());
            // Consumes the press, so the matrix never sees it and no stroke begins under the menu.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
