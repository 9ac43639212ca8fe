#pragma once

#include "FontDocument.h"

#include <QUndoCommand>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// What an edit can touch: the glyphs and the font's height.
struct FontState {
    GlyphTable glyphs;
    std::uint8_t height = 0;

    static FontState of(const FontDocument& font) { return {font.FontTable(), font.FontHeight()}; }
};

// One step of the history: the glyphs and the height before and after one act of the user.
// Only what changed is kept, so a long session costs little memory.
class FontEdit : public QUndoCommand {
public:
    // Which edits of one control may merge into one step; None never merges.
    enum class Merge { None = -1, Width = 1, Height = 2 };
    // Told, after an undo or redo, which glyphs it changed and whether it changed the height.
    using ShowChange = std::function<void(const std::vector<int>& glyphs, bool height)>;

    // The change is already in the document: the first redo only records it. Edits merge only
    // within one run (an undo or a redo in between starts a new one) and within a second of the
    // last change merged, by the time the edit was made at.
    FontEdit(FontDocument& font, const FontState& before, ShowChange show, Merge merge, int run,
             std::chrono::steady_clock::time_point madeAt);

    // False when the act changed nothing, so that no empty step is kept.
    bool changesAnything() const { return !glyphs_.empty() || changesHeight(); }
    std::vector<int> changedGlyphs() const;
    bool changesHeight() const { return heightBefore_ != heightAfter_; }

    void undo() override;
    void redo() override;
    int id() const override { return int(merge_); }
    bool mergeWith(const QUndoCommand* other) override;

private:
    struct GlyphChange {
        int index;
        GlyphRecord before;
        GlyphRecord after;
    };

    void apply(bool after);

    FontDocument& font_;
    std::vector<GlyphChange> glyphs_;
    std::uint8_t heightBefore_;
    std::uint8_t heightAfter_;
    ShowChange show_;
    Merge merge_;
    int run_;
    std::chrono::steady_clock::time_point lastChange_;
    bool recorded_ = false;
};
