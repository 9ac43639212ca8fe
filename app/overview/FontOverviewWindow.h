#pragma once

#include <QWidget>

class EditorSettings;
class FontEditor;
class GlyphGridView;
class GlyphOperationActions;
class QAction;
class QMenu;
class QScrollArea;
class QSpinBox;

// "Обзор шрифта": every glyph of the open font at once, in a grid that follows the model. A click
// or a key makes a glyph current in every window; the operations act on all selected glyphs,
// each as one step of the history.
class FontOverviewWindow : public QWidget {
    Q_OBJECT

public:
    // The model must outlive the window; the main window owns both.
    FontOverviewWindow(FontEditor& editor, EditorSettings& settings, QWidget* mainWindow);

    // Shows the window, or raises and activates it when it is open already; the grid gets the keyboard.
    void showAndRaise();
    void setLitColour(const QColor& colour);

    GlyphGridView* grid() const { return grid_; }
    QSpinBox* scaleBox() const { return scaleBox_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    GlyphOperationActions* operations() const { return operations_; }

signals:
    // A line for the main window's log.
    void logLine(const QString& line);

private:
    void createActions();
    void copyGlyphs();
    void pasteGlyphs();
    void dropGlyph(int from, int to, bool exchange);

    FontEditor& editor_;
    EditorSettings& settings_;
    GlyphGridView* grid_;
    QSpinBox* scaleBox_;
    QScrollArea* scrollArea_;
    GlyphOperationActions* operations_;
    QMenu* menu_;
};
