#pragma once

#include <QWidget>

class FontEditor;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class TextPreviewView;

// A tool window of the main window that shows a line of text set in the open font, with the
// scale and the width of the space to set it with. It only reads the document.
class TextPreviewWindow : public QWidget {
    Q_OBJECT

public:
    // The model's font, set again whenever the model says it changed: the model is the one way
    // the window learns of a change. The model must outlive the window; the main window owns both.
    TextPreviewWindow(const FontEditor& editor, QWidget* mainWindow);

    // Shows the window, or raises and activates it when it is open already; the text field gets
    // the keyboard focus.
    void showAndRaise();
    void setLitColour(const QColor& colour);

    QLineEdit* textField() const { return textField_; }
    QSpinBox* scaleBox() const { return scaleBox_; }
    QSpinBox* spaceBox() const { return spaceBox_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    TextPreviewView* view() const { return view_; }

signals:
    // A click on a character of the preview that the font has a glyph for: glyph 0..93.
    void glyphClicked(int glyphIndex);

private:
    void fontChanged();
    // The line never scrolls up and down: the window grows to the line's height instead.
    void fitLineHeight();

    QLineEdit* textField_;
    QSpinBox* scaleBox_;
    QSpinBox* spaceBox_;
    QScrollArea* scrollArea_;
    TextPreviewView* view_;
};
