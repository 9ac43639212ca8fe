#pragma once

#include "GlyphCanvas.h"

#include <QWidget>

#include <map>

class FontEditor;
class QAction;
class QScrollArea;
class QToolBar;

// "Холст": a window of the main window with the glyph canvas and its tool bar. The zoom is
// remembered from one session to the next.
class GlyphCanvasWindow : public QWidget {
    Q_OBJECT

public:
    GlyphCanvasWindow(FontEditor& editor, QWidget* mainWindow);

    // Shows the window, or raises and activates it when it is open already; the canvas gets the
    // keyboard focus.
    void showAndRaise();

    GlyphCanvas* canvas() const { return canvas_; }
    QToolBar* toolBar() const { return toolBar_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    QAction* toolAction(CanvasTool tool) const { return toolActions_.at(tool); }

    // The size that shows every cell, the numbers and the guide.
    QSize sizeHint() const override;

private:
    // The window takes the canvas's size at its zoom, as far as the screen has room.
    void fitCanvas();
    QAction* addToolAction(CanvasTool tool, const QString& name, const char* const* icon, Qt::Key key);

    GlyphCanvas* canvas_;
    QToolBar* toolBar_;
    QScrollArea* scrollArea_;
    std::map<CanvasTool, QAction*> toolActions_;
};
