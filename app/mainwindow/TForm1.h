#pragma once

#include "FontEditor.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class DocumentCommands;
class EditorCommands;
class GlyphOperationActions;
class QMenu;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TiLedMatrix;
class TiSlider;

// The editor's main window: a view of the model. Its handlers hand the user's acts to the model
// and the shared commands, and show what the model's signals say changed; they are split by
// concern into the TForm1_*.cpp files beside it.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The model and the commands must outlive the window.
    TForm1(FontEditor& editor, EditorCommands& commands, DocumentCommands& documents, QWidget* parent = nullptr);
    ~TForm1() override;

    QWidget* Panel1;
    QPushButton* Button2;
    QPushButton* Button1;
    QPlainTextEdit* Memo;
    QListWidget* FontMatrixList;
    QFrame* Panel3;
    QFrame* Panel2;
    QLabel* Label2;
    TiSlider* iSlider;
    TiSlider* iSliderY;
    TiLedMatrix* iLedMatrix;
    QFrame* Panel4;
    QFrame* Panel5;
    QLabel* imgLetter;
    QLabel* Label3;

    void Button1Click();
    void FormClose();
    void FontMatrixListClick();
    void FormShow();
    void iSliderPositionChange(TiSlider* Sender);
    void Button2Click();
    void iLedMatrixMouseDown(TiLedMatrix* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                             int X, int Y);
    void iLedMatrixMouseUp(TiLedMatrix* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                           int X, int Y);
    void iLedMatrixMouseMoveIndicator(int Row, int Col);
    void iLedMatrixClickIndicator(int Row, int Col);
    void iSliderYPositionChange(TiSlider* Sender);

    // The font file named on the command line, if any, loaded as the load button loads a chosen one.
    void loadFileArgument(const QStringList& arguments);

    // The message log only ever grows by whole lines.
    void AppendToLog(const QString& line);

    // The open font, its history and the glyph being edited. A stroke runs from a press of any
    // button on the matrix until a release: movements paint meanwhile, lit after a left press,
    // off after a right press.
    FontEditor& Editor;

    // The glyph operations on the current glyph, as every window has them for its glyphs.
    GlyphOperationActions* GlyphOperations;
    // The glyph operations and the other windows, as the list and the matrix offer them.
    QMenu* GlyphMenu;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The button bar, the log and the glyph list.
    void createPanels();
    // The panel that shows the current glyph: the size label, the sliders, the matrix, the preview.
    void createGlyphControls();
    // Bound only once everything is built, so that building the window runs no handler.
    void connectControls();
    // What the model says changed, shown.
    void connectEditor();
    void createGlyphMenu();
    // A font that replaced the open one: the list of its glyphs and the caption with its name.
    void showLoadedFont();
    // The model's current glyph: the list's line is selected and the glyph shown.
    void showCurrentGlyph(int glyph);
    // The glyphs the model changed: shown when the current one is among them.
    void showChangedGlyphs(const std::vector<int>& glyphs);
    void showHeight();
    // Each line of the glyph list tells the letter the map gives its slot.
    void showCharacterMap();
    // The 94 lines of the glyph list, none selected.
    void fillGlyphList();
    void paintIndicator(int Row, int Col);
    // The one place a stroke ends: at a release on the matrix, and whenever the matrix can no
    // longer receive the release (a modal window, deactivation, a move with the button up, an undo).
    // The whole stroke becomes one step of the history.
    void endPainting();
    // Moves the sliders to a stored width (none: the width slider stays) and height.
    void showSliderPositions(std::optional<int> width, int height);
    // The size label: the whole positions of the width and height sliders, as "WxH".
    void showSize();
    // The list always shows the glyph being edited: Ctrl+click, Ctrl+Space or a click beside the
    // lines would otherwise take the highlight off the current line and leave none.
    void keepShownGlyphSelected();

    EditorCommands& Commands;
    DocumentCommands& Documents;
    // Set while showSliderPositions moves the sliders. Their handlers store the user's moves,
    // and a slider runs its handler for a move made from code too: moving them to what is stored
    // must store nothing back, not even a stored width outside the range that the slider clamps.
    bool ShowingStoredSize = false;
};
