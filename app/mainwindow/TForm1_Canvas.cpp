/*
 * Adds the F4 action for the glyph canvas and opens that window, built at the first use and raised
 * again later.
 */
#include "TForm1.h"

#include "GlyphCanvasWindow.h"
#include "Texts.h"
#include "WindowAction.h"

#include <QAction>
#include <QMenu>

void TForm1::createCanvasAction()
{
    CanvasAction = windowAction(this, Texts::CanvasTitle, {QKeySequence(Qt::Key_F4)});
    connect(CanvasAction, &QAction::triggered, this, &TForm1::openCanvas);
    // Goes in before ImportAction, so the menu and that action must exist by now.
    GlyphMenu->insertAction(ImportAction, CanvasAction);
}

void TForm1::openCanvas()
{
    if (!Canvas) {
        Canvas = new GlyphCanvasWindow(Editor, Settings, this);
        Settings.writeWhenClosed(Canvas);
    }
    Canvas->showAndRaise();
}
