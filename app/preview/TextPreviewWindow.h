#pragma once

#include <QWidget>

class EditorCommands;
class EditorSettings;
class FontEditor;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class TextPreviewView;

// A tool window of the main window that shows a line of text set in the open font, with the
// scale and the width of the space to set it with. A click on a letter makes its glyph the
// current one; the font itself it only reads.
class TextPreviewWindow : public QWidget {
    Q_OBJECT

public:
    // The model's font, set again whenever the model says it changed: the model is the one way
    // the window learns of a change. The model and the commands must outlive the window.
    TextPreviewWindow(FontEditor& editor, EditorCommands& commands, QWidget* mainWindow);
    // Open when the editor ends: its place is remembered for the next run.
    ~TextPreviewWindow() override;

    // Shows the window, or raises and activates it when it is open already; the text field gets
    // the keyboard focus.
    void showAndRaise();

    QLineEdit* textField() const { return textField_; }
    QSpinBox* scaleBox() const { return scaleBox_; }
    QSpinBox* spaceBox() const { return spaceBox_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    TextPreviewView* view() const { return view_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void fontChanged();
    // The line never scrolls up and down: the window grows to the line's height instead.
    void fitLineHeight();
    // The text as the model's map reads it; without a map the codes 33 to 126 as themselves.
    void showMap(const FontEditor& editor);
    // "Просмотр текста (MAP)": the window's name with the model's map, as it is now.
    QString nameWithMap(const FontEditor& editor) const;
    // Until the user changes the line, it is the first text for the model's map: the map's
    // pangram, or a sentence of the ASCII letters without a map or a pangram.
    void showFirstText(const FontEditor& editor);

    EditorSettings& settings_;
    QLineEdit* textField_;
    QSpinBox* scaleBox_;
    QSpinBox* spaceBox_;
    QScrollArea* scrollArea_;
    TextPreviewView* view_;
    // The place and size remembered from an earlier run are taken at the first show only.
    bool shownBefore_ = false;
    // Whether the line is still the first text, which the user never changed; and set while the
    // window itself puts that text in.
    bool firstText_ = true;
    bool puttingFirstText_ = false;
};
