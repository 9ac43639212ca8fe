#pragma once

#include "EditorSettings.h"
#include "FontEditor.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QAction;
class FontOverviewWindow;
class GlyphOperationActions;
class QFileDialog;
class QMenu;
class GlyphCanvasWindow;
class TextPreviewWindow;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TiLedMatrix;
class TiSlider;

// The editor's main window: a view of the model it owns. Its handlers hand the user's acts to the
// model and show what the model's signals say changed; they are split by concern into the
// TForm1_*.cpp files beside it.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QWidget* Panel1;
    QPushButton* Button2;
    QPushButton* Button1;
    // Made the first time they are needed: building them costs more than the rest of start-up.
    QFileDialog* OpenDialog = nullptr;
    QFileDialog* SaveDialog = nullptr;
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

    // What the editor remembers between runs, for every window; written as it quits at the latest.
    EditorSettings Settings;

    // The open font, its history and the glyph being edited. A stroke runs from a press of any
    // button on the matrix until a release: movements paint meanwhile, lit after a left press,
    // off after a right press.
    FontEditor Editor;

    QAction* UndoAction;
    QAction* RedoAction;
    QAction* OpenAction;
    QAction* SaveAction;
    QAction* CopyAction;
    QAction* PasteAction;
    QAction* ClearAction;
    QAction* InvertAction;
    QAction* ShiftUpAction;
    QAction* ShiftDownAction;
    QAction* ShiftLeftAction;
    QAction* ShiftRightAction;
    QAction* FlipHorizontallyAction;
    QAction* FlipVerticallyAction;
    QAction* TextPreviewAction;
    QAction* ImportAction;
    QAction* CharacterMapAction;
    // Made the first time it is opened.
    TextPreviewWindow* TextPreview = nullptr;
    QAction* OverviewAction;
    // Made the first time it is opened.
    FontOverviewWindow* Overview = nullptr;
    // Autowidth, one width and bold on the current glyph, as the overview has them for its selection.
    GlyphOperationActions* CurrentGlyphOperations;
    // "Холст" (F4), in the glyph menu beside the text preview; made the first time it is opened.
    QAction* CanvasAction;
    GlyphCanvasWindow* Canvas = nullptr;
    // The glyph operations, as the list and the matrix offer them.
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
    void createActions();
    void createGlyphMenu();
    // Loads a chosen file, with the log lines and refusals of the load button.
    void loadFontFile(const QString& path);
    // Runs the save dialog and saves; true only when the font was written.
    bool saveFont();
    // Asks about unsaved changes; true when the close or load may go on.
    bool confirmUnsavedChanges();
    // Runs one glyph operation on the current glyph as one step named as its menu entry.
    void editCurrentGlyph(const QString& stepName, const FontEditor::GlyphChange& operation);
    // The model's current glyph: the list's line is selected and the glyph shown.
    void showCurrentGlyph(int glyph);
    // The glyphs the model changed: shown when the current one is among them.
    void showChangedGlyphs(const std::vector<int>& glyphs);
    void showHeight();
    void copyGlyph();
    void pasteGlyph();
    void openTextPreview();
    void openOverview();
    // The overview and its operations in the glyph menu.
    void addOverviewEntries();
    void createCanvasAction();
    void openCanvas();
    // Runs the import dialog; its import, once accepted, is one step of the history.
    void importFromFont();
    // Runs the choice of the open font's map: a map file, or none.
    void chooseCharacterMap();
    // The map remembered for the font file just loaded, or none; a map that can no longer be
    // read is forgotten, with a line in the log.
    void applyRememberedMap();
    // Makes a map the open font's and remembers it for the font's file; an empty file: none.
    void setFontMap(const CharacterMap& map, const QString& mapFile);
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
    // Runs a file dialog offering a name (none: what it offered last) and gives the chosen path,
    // or nothing when the user cancels. Both dialogs open where a file was last chosen in either.
    QString chooseFile(QFileDialog*& dialog, bool forSaving, const QString& offeredName = QString());
    // Not every platform makes the window active again when a modal window over it closes,
    // and the window's shortcuts work only while it is.
    void takeBackTheKeyboard();
    // The size label: the whole positions of the width and height sliders, as "WxH".
    void showSize();
    // The list always shows the glyph being edited: Ctrl+click, Ctrl+Space or a click beside the
    // lines would otherwise take the highlight off the current line and leave none.
    void keepShownGlyphSelected();

    // Set while showSliderPositions moves the sliders. Their handlers store the user's moves,
    // and a slider runs its handler for a move made from code too: moving them to what is stored
    // must store nothing back, not even a stored width outside the range that the slider clamps.
    bool ShowingStoredSize = false;
    // The loaded font's file by its canonical path, under which its map is remembered; empty
    // before the first load.
    QString FontFilePath;
    // The folder both file dialogs open in, and the name the save dialog offers.
    QString DialogFolder;
    QString SaveDialogName;
};
