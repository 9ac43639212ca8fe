#pragma once

#include "app/FontEdit.h"
#include "font/FontDocument.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QFileDialog;
class QMenu;
class QUndoStack;
class TextPreviewWindow;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TiLedMatrix;
class TiSlider;

// The editor's one window. Its handlers are split by concern into the TForm1_*.cpp files beside it.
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

    // The one open font, which every handler reads and changes.
    FontDocument Font;
    // True from a press of any button on the matrix until a release: movements paint meanwhile.
    bool Drawing = false;
    // What painting gives a pixel: on after a left press, off after a right press.
    bool PaintValue = false;

    // One history for the whole font; its clean state is the font as last loaded or saved.
    QUndoStack* History;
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
    // Made the first time it is opened.
    TextPreviewWindow* TextPreview = nullptr;
    // The glyph operations, as the list and the matrix offer them.
    QMenu* GlyphMenu;

    // Whether the font differs from what was last loaded or saved.
    bool FontModified() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createGlyphMenu();
    // Loads a chosen file, with the log lines and refusals of the load button.
    void loadFontFile(const QString& path);
    // Runs the save dialog and saves; true only when the font was written.
    bool saveFont();
    // Asks about unsaved changes; true when the close or load may go on.
    bool confirmUnsavedChanges();
    // Records what changed since before as one step of the history.
    void recordEdit(const FontState& before, FontEdit::Merge merge = FontEdit::Merge::None);
    // After an undo or redo: selects the glyph it changed and shows it.
    void showEditedGlyph(int glyph);
    // Runs one glyph operation on the selected glyph as one step.
    void editSelectedGlyph(const std::function<bool(FontDocument&, int glyph)>& operation);
    void copyGlyph();
    void pasteGlyph();
    void openTextPreview();
    // Runs the import dialog; its import, once accepted, is one step of the history.
    void importFromFont();
    // The 94 lines of the glyph list, none selected.
    void fillGlyphList();
    // Tells the windows that show the font that it changed.
    void fontChanged();
    void paintIndicator(int Row, int Col);
    // The one place a stroke ends: at a release on the matrix, and whenever the matrix can no
    // longer receive the release (a modal window, deactivation, a move with the button up).
    // The whole stroke becomes one step of the history.
    void endPainting();
    // Runs a file dialog offering a name (none: what it offered last) and gives the chosen path,
    // or nothing when the user cancels. Both dialogs open where a file was last chosen in either.
    QString chooseFile(QFileDialog*& dialog, bool forSaving, const QString& offeredName = QString());
    // Not every platform makes the window active again when a modal window over it closes,
    // and the window's shortcuts work only while it is.
    void takeBackTheKeyboard();
    // The size label: the whole positions of the width and height sliders, as "WxH".
    void showSize();
    // The index of the selected glyph, or -1 while no font is loaded.
    int selectedGlyph() const;
    // The list always shows the glyph being edited: Ctrl+click, Ctrl+Space or a click beside the
    // lines would otherwise take the highlight off the current line and leave none.
    void keepShownGlyphSelected();

    // Set while FontMatrixListClick moves the sliders to show a glyph: showing stores nothing.
    bool ShowingGlyph = false;
    // Counts undos and redos: a slider's changes on either side of one are separate steps.
    int HistoryRun = 0;
    // The font as it was when the stroke under way began.
    std::optional<FontState> StrokeStart;
    // The folder both file dialogs open in, and the name the save dialog offers.
    QString DialogFolder;
    QString SaveDialogName;
};
