#pragma once

#include "CharacterMap.h"
#include "FontDocument.h"
#include "FontEdit.h"
#include "Result.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class EditorSettings;
class QAction;
class QMimeData;
class QUndoStack;

// The open font and its history: the one door every edit goes through. Windows show the font
// and hand the user's acts to it; what changed comes back to every window through the signals,
// so that no window refreshes another. Every change of the font is one named step of the history,
// which no one else can reach.
class FontEditor : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // A glyph operation: changes one glyph of the font and says whether it changed anything.
    using GlyphChange = std::function<bool(FontDocument&, int glyph)>;

    // The clock decides which slider moves are one run; tests give one they move themselves.
    explicit FontEditor(Clock clock = std::chrono::steady_clock::now, QObject* parent = nullptr);
    ~FontEditor() override;

    const FontDocument& font() const { return Font_; }
    // Whether there is a font to edit: one was loaded, imported or restored. Until then no glyph
    // is current and the glyph list is empty.
    bool hasFont() const { return CurrentGlyph_ >= 0; }
    // Whether the font differs from what was last loaded or saved.
    bool isModified() const;
    // Whether a glyph differs from what it was at the last load or save.
    bool glyphModified(int glyph) const;
    // The file a save in place writes, the one the font was loaded from or last saved to, with
    // the system's separators; empty while the font has none.
    QString fontFile() const;

    // The glyph the windows show and edit, or -1 while there is no font.
    int currentGlyph() const { return CurrentGlyph_; }
    void setCurrentGlyph(int glyph);

    // The font's character map: which letter each slot stands for (the identity when none is set).
    const CharacterMap& characterMap() const { return Map_; }
    const std::optional<std::string>& characterMapFile() const { return MapFile_; }
    // Makes a map the font's, remembered for the font's file; no file: none.
    void setCharacterMap(CharacterMap map, std::optional<std::string> file);

    // A stroke on the current glyph: everything painted from its beginning to its end is one step.
    void beginStroke(bool lit);
    bool strokeInProgress() const { return Stroke_.has_value(); }
    bool strokeValue() const { return StrokeValue_; }
    // Paints one pixel of the current glyph with the stroke's value; a pixel painted while no
    // stroke is under way is a step of its own.
    void paintPixel(int row, int col);
    void endStroke();

    // The history's moves; a stroke under way is a step before either can take the last one.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // The steps of the history by their names, and how many of them are done.
    int stepCount() const;
    QString stepName(int step) const;
    int doneSteps() const;
    // "Отменить: Рисование" and "Повторить: …", enabled only while there is such a step; made once
    // here and shared by every window.
    QAction* undoAction() const { return UndoAction_; }
    QAction* redoAction() const { return RedoAction_; }

    // The slider moves: a run of moves of one control within a second is one step.
    void setWidth(int glyph, int width);
    void setHeight(int height);

    // A glyph operation on each of the glyphs, as one step named as the operation; nothing is
    // recorded when nothing changed. True when anything did.
    bool editGlyphs(const QString& stepName, const std::vector<int>& glyphs, const GlyphChange& operation);
    // A glyph as a tool redrew it, one step.
    bool changeGlyph(const QString& stepName, int glyph, const GlyphRecord& record);
    // The pixels and the width of one glyph onto another; the two exchanged.
    bool copyGlyph(int from, int to);
    bool swapGlyphs(int first, int second);
    // The clipboard onto the glyphs, one step: one glyph onto every one of them, or as many glyphs
    // as there are, in order. Another count is refused, and said in the log.
    bool pasteGlyphs(const std::vector<int>& glyphs, const QMimeData* clipboard);
    // An import's glyphs and height, one step; the font is there to edit from then on, and the
    // map the import placed the letters by (if any) becomes the font's.
    bool importFont(const FontDocument& imported, std::optional<std::pair<CharacterMap, std::string>> map);

    // A font read from a file: replaces everything, empties the history, selects the first glyph.
    void loadFont(FontDocument font);
    // A font kept for recovery: as a load, but unsaved from the start, so that only a save makes it clean.
    void restoreFont(FontDocument font);
    // The font was written to a file, which is the font's from now on: the clean state.
    void markSaved(const QString& file);

    // A line for the log: what an act of the user could not do, or what a command did.
    void report(const QString& line);

    // What the running editor remembers between runs, for every window: one object, kept by the
    // model, written when a window closes and when the model goes at the latest.
    EditorSettings& settings() const { return *Settings_; }

signals:
    // The glyphs whose pixels or widths changed (one signal for any number of them).
    void glyphsChanged(const std::vector<int>& glyphs);
    void heightChanged(int height);
    // A load or a restore: every glyph, the height and the file may be new.
    void fontReplaced();
    void currentGlyphChanged(int glyph);
    void characterMapChanged();
    void modifiedChanged(bool modified);
    // The file a save in place writes is another one.
    void fontFileChanged();
    void reported(const QString& line);

private:
    using Change = std::function<bool(FontDocument&)>;

    // Any change of the font as one named step; the stroke under way ends first.
    bool edit(const QString& stepName, const Change& change);
    // Records what changed since before as one step; tells the views unless they know already.
    bool record(const QString& stepName, const FontState& before, FontEdit::Merge merge, bool tellViews);
    // After an undo or redo: the glyph it changed becomes current, and the views are told.
    void showStep(const std::vector<int>& glyphs, bool height);
    void replaceFont(FontDocument font);
    // The undo and redo actions name the steps they take and are enabled only when there are such.
    void showHistoryInActions();
    void rememberMapOfFile() const;

    std::unique_ptr<EditorSettings> Settings_;
    FontDocument Font_;
    QUndoStack* History_;
    QAction* UndoAction_;
    QAction* RedoAction_;
    Clock Clock_;
    int CurrentGlyph_ = -1;
    CharacterMap Map_;
    std::optional<std::string> MapFile_;
    // The glyphs and the height as the stroke under way found them.
    std::optional<FontState> Stroke_;
    bool StrokeValue_ = false;
    // Counts undos and redos: a slider's moves on either side of one are separate steps.
    int Run_ = 0;
    // Set while a step is pushed, so that only the history's other moves start a new run.
    bool Pushing_ = false;
    // The glyphs as last loaded or saved.
    GlyphTable SavedGlyphs_{};
};
