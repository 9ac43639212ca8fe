#pragma once

#include <QWidget>

class EditorSettings;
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
    TextPreviewWindow(const FontEditor& editor, EditorSettings& settings, QWidget* mainWindow);
    // Open when the editor ends: its place is remembered for the next run.
    ~TextPreviewWindow() override;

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

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void fontChanged();
    // The line never scrolls up and down: the window grows to the line's height instead.
    void fitLineHeight();
    // The text as the model's map reads it; without a map the codes 33 to 126 as themselves.
    void showMap(const FontEditor& editor);
    // "Просмотр текста (MAP) {FONT.DAT}": the model's file and map, as they are now.
    void showNames(const FontEditor& editor);

    EditorSettings& settings_;
    QLineEdit* textField_;
    QSpinBox* scaleBox_;
    QSpinBox* spaceBox_;
    QScrollArea* scrollArea_;
    TextPreviewView* view_;
    // The place and size remembered from an earlier run are taken at the first show only.
    bool shownBefore_ = false;
};
