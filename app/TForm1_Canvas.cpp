/*
 * Offers the glyph canvas in the glyph menu and on F4, making its window at the first opening and
 * raising the same one afterwards.
 */
#include "app/TForm1.h"

#include "app/GlyphCanvasWindow.h"
#include "app/Texts.h"
#include "app/WindowAction.h"

#include <QAction>
#include <QMenu>

void TForm1::createCanvasAction()
{
    CanvasAction = windowAction(this, Texts::CanvasTitle, {QKeySequence(Qt::Key_F4)});
    connect(CanvasAction, &QAction::triggered, this, &TForm1::openCanvas);
    // GlyphMenu must exist by now; the new action goes before ImportAction.
    GlyphMenu->insertAction(ImportAction, CanvasAction);
}

void TForm1::openCanvas()
{
    if (!Canvas)
        Canvas = new GlyphCanvasWindow(Editor, this);
    Canvas->showAndRaise();
}
