#pragma once

#include "FontDocument.h"

#include <cstdint>
#include <optional>
#include <vector>

// The soak's own model of the editor's history: one step per act of the user, runs of one
// slider's changes merged into one step, undo and redo, and the state last loaded or saved.
// The soak only lets a slider's changes follow each other within a run of consecutive actions,
// so that whether two changes merge never depends on how fast the machine is.
class ShadowHistory {
public:
    // Which steps may merge with the next of the same kind.
    enum class Kind { Single, Width, Height };

    struct Step {
        Kind kind = Kind::Single;
        // The glyph the step changes, or -1 for a change of the height alone.
        int glyph = -1;
        GlyphRecord before;
        GlyphRecord after;
        std::uint8_t heightBefore = 0;
        std::uint8_t heightAfter = 0;

        bool changesAnything() const { return !(before == after) || heightBefore != heightAfter; }
    };

    // Records one act; one that changed nothing is no step.
    void record(const Step& step);
    // The step that undo or redo applies now, moving the current place; none at either end.
    std::optional<Step> undo();
    std::optional<Step> redo();
    void clear();
    void markSaved() { saved_ = int(index_); }

    bool modified() const { return saved_ != int(index_); }
    // Whether a change of that kind (and for a width, of that glyph) would merge with the last step.
    bool wouldMerge(Kind kind, int glyph) const;
    std::size_t count() const { return steps_.size(); }
    std::size_t index() const { return index_; }
    // How often steps were recorded, changes merged, and merged runs came back to where they began.
    unsigned long long recorded() const { return recorded_; }
    unsigned long long merged() const { return merged_; }
    unsigned long long cancelledOut() const { return cancelledOut_; }

private:
    std::vector<Step> steps_;
    std::size_t index_ = 0;
    // Where the font is as last loaded or saved; -1 once that place has been cut off by a new step.
    int saved_ = 0;
    unsigned long long recorded_ = 0;
    unsigned long long merged_ = 0;
    unsigned long long cancelledOut_ = 0;
};
