#pragma once

#include "GlyphCanvas.h"
#include "TracingSample.h"

#include <QWidget>

#include <map>

class EditorCommands;
class FontEditor;
class QAction;
class QMenuBar;
class QScrollArea;
class QToolBar;

// "Холст": a window of the main window with the glyph canvas, its tool bar and the menus every
// window of the editor has. The zoom is remembered from one session to the next.
class GlyphCanvasWindow : public QWidget {
    Q_OBJECT

public:
    // The model and the commands must outlive the window.
    GlyphCanvasWindow(FontEditor& editor, EditorCommands& commands, QWidget* mainWindow);

    // Shows the window, or raises and activates it when it is open already; the canvas gets the
    // keyboard focus.
    void showAndRaise();

    GlyphCanvas* canvas() const { return canvas_; }
    QToolBar* toolBar() const { return toolBar_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    QAction* toolAction(CanvasTool tool) const { return toolActions_.at(tool); }
    // "Образец…" and "Перенести образец".
    QAction* sampleAction() const { return sample_; }
    QAction* transferSampleAction() const { return transferSample_; }

    // The size that shows every cell, the numbers and the guide.
    QSize sizeHint() const override;

private:
    // The menu bar: the shared commands, the canvas's own copy and paste, the glyph operations.
    void createMenus(FontEditor& editor, EditorCommands& commands);
    // The window takes the canvas's size at its zoom, as far as the screen has room.
    void fitCanvas();
    QAction* addToolAction(CanvasTool tool, const QString& name, const char* const* icon, Qt::Key key);
    // The sample to trace over: asked for, remembered for the font's file, and set again for
    // each file as it is loaded or saved; off while the font has none.
    void createSampleActions();
    void chooseSample();
    void showSampleOfFont();
    // Shows the sample chosen, or none; false, saying why in the log, when it cannot be read.
    bool useSample(const std::optional<TracingSampleChoice>& choice);

    GlyphCanvas* canvas_;
    QMenuBar* menuBar_;
    QToolBar* toolBar_;
    QScrollArea* scrollArea_;
    std::map<CanvasTool, QAction*> toolActions_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* sample_ = nullptr;
    QAction* transferSample_ = nullptr;
    FontEditor& editor_;
};
