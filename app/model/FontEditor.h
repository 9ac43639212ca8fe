#pragma once

#include "FontEdit.h"
#include "CharacterMap.h"
#include "FontDocument.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QUndoStack;

// The open font and its history: the one door every edit goes through. Windows show the font
// and hand the user's acts to it; what changed comes back to every window through the signals,
// so that no window refreshes another.
class FontEditor : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // A change of the font that says whether it changed anything.
    using Change = std::function<bool(FontDocument&)>;
    using GlyphChange = std::function<bool(FontDocument&, int glyph)>;

    // The clock decides which slider moves are one run; tests give one they move themselves.
    explicit FontEditor(Clock clock = std::chrono::steady_clock::now, QObject* parent = nullptr);
    ~FontEditor() override;

    const FontDocument& font() const { return Font_; }
    // For the undo and redo actions and the clean state; steps are pushed only from here.
    QUndoStack* history() const { return History_; }
    // Whether the font differs from what was last loaded or saved.
    bool isModified() const;
    // Whether a glyph differs from what it was at the last load or save.
    bool glyphModified(int glyph) const;

    // The glyph the windows show and edit, or -1 while no font is loaded.
    int currentGlyph() const { return CurrentGlyph_; }
    void setCurrentGlyph(int glyph);

    // The font's character map: which letter each slot stands for (the identity when none is set).
    const CharacterMap& characterMap() const { return Map_; }
    const std::optional<std::string>& characterMapFile() const { return MapFile_; }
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

    // The slider moves: a run of moves of one control within a second is one step.
    void setWidth(int glyph, int width);
    void setHeight(int height);

    // One named step of the history: an operation on each of the glyphs, or any change of the font.
    // Nothing is recorded when nothing changed; the result says whether anything did.
    bool editGlyphs(const QString& stepName, const std::vector<int>& glyphs, const GlyphChange& operation);
    bool edit(const QString& stepName, const Change& change);

    // A font read from a file: replaces everything, empties the history, selects the first glyph.
    void loadFont(FontDocument font);
    // The font was written: the clean state from now on. A save under another name does not
    // rename the document, so the names stay the load's.
    void markSaved();

signals:
    // The glyphs whose pixels or widths changed (one signal for any number of them).
    void glyphsChanged(const std::vector<int>& glyphs);
    void heightChanged(int height);
    // A load: every glyph, the height and the names may be new.
    void fontReplaced();
    void currentGlyphChanged(int glyph);
    void characterMapChanged();
    void modifiedChanged(bool modified);

private:
    // Records what changed since before as one step; tells the views unless they know already.
    bool record(const QString& stepName, const FontState& before, FontEdit::Merge merge, bool tellViews);
    // After an undo or redo: the glyph it changed becomes current, and the views are told.
    void showStep(const std::vector<int>& glyphs, bool height);

    FontDocument Font_;
    QUndoStack* History_;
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
