#include "app/TForm1.h"

#include "app/GlyphCanvasWindow.h"
#include "app/Texts.h"

#include <QAction>
#include <QMenu>

void TForm1::createCanvasAction()
{
    CanvasAction = new QAction(Texts::CanvasTitle, this);
    CanvasAction->setShortcut(QKeySequence(Qt::Key_F4));
    CanvasAction->setShortcutContext(Qt::WindowShortcut);
    addAction(CanvasAction);
    connect(CanvasAction, &QAction::triggered, this, &TForm1::openCanvas);
    GlyphMenu->insertAction(ImportAction, CanvasAction);
}

void TForm1::openCanvas()
{
    if (!Canvas)
        Canvas = new GlyphCanvasWindow(Editor, this);
    Canvas->showAndRaise();
}
