#pragma once

#include <QWidget>

class EditorCommands;
class FontEditor;
class GlyphGridView;
class GlyphOperationActions;
class QAction;
class QComboBox;
class QMenu;
class QScrollArea;
class QSpinBox;

// "Обзор шрифта": every glyph of the open font at once, in a grid that follows the model. A click
// or a key makes a glyph current in every window; the operations act on all selected glyphs,
// each as one step of the history.
class FontOverviewWindow : public QWidget {
    Q_OBJECT

public:
    // The model and the commands must outlive the window.
    FontOverviewWindow(FontEditor& editor, EditorCommands& commands, QWidget* mainWindow);

    // Shows the window, or raises and activates it when it is open already; the grid gets the keyboard.
    void showAndRaise();

    GlyphGridView* grid() const { return grid_; }
    QSpinBox* scaleBox() const { return scaleBox_; }
    // "Упорядочить": by code, or in the order of the font's map.
    QComboBox* orderBox() const { return orderBox_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    GlyphOperationActions* operations() const { return operations_; }

private:
    void createActions(EditorCommands& commands);
    void dropGlyph(int from, int to, bool exchange);

    FontEditor& editor_;
    GlyphGridView* grid_;
    QSpinBox* scaleBox_;
    QComboBox* orderBox_;
    QScrollArea* scrollArea_;
    GlyphOperationActions* operations_;
    QMenu* menu_;
};
