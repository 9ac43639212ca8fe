/*
 * Builds an undo step by comparing the state before an act with the font as it is now, so the
 * change must be made first. Undo and redo then write one side back and tell the views. Quick
 * changes of one slider are merged into the step before them.
 */
#include "FontEdit.h"

#include <algorithm>

namespace {

// Key presses or drag steps on one slider closer together than this are one act.
constexpr std::chrono::milliseconds MergeWindow(1000);

} // namespace

FontEdit::FontEdit(FontDocument& font, const FontState& before, ShowChange show, Merge merge, int run,
                   std::chrono::steady_clock::time_point madeAt)
    : font_(font),
      heightBefore_(before.height),
      heightAfter_(font.FontHeight()),
      show_(std::move(show)),
      merge_(merge),
      run_(run),
      lastChange_(madeAt)
{
    // Indexes are collected in ascending order, so the glyph that FontEditor selects after an undo
    // is the lowest changed one.
    for (int i = 0; i < GlyphCount; ++i) {
        const GlyphRecord& now = font.glyph(i);
        if (!(before.glyphs[std::size_t(i)] == now))
            glyphs_.push_back({i, before.glyphs[std::size_t(i)], now});
    }
}

std::vector<int> FontEdit::changedGlyphs() const
{
    std::vector<int> glyphs;
    glyphs.reserve(glyphs_.size());
    for (const GlyphChange& change : glyphs_)
        glyphs.push_back(change.index);
    return glyphs;
}

void FontEdit::undo()
{
    apply(false);
}

void FontEdit::redo()
{
    // QUndoStack calls redo at once on push, when the font already holds the change.
    if (!std::exchange(recorded_, true))
        return;
    apply(true);
}

void FontEdit::apply(bool after)
{
    for (const GlyphChange& change : glyphs_)
        font_.setGlyph(change.index, after ? change.after : change.before);
    font_.setHeight(after ? heightAfter_ : heightBefore_);
    show_(changedGlyphs(), changesHeight());
}

bool FontEdit::mergeWith(const QUndoCommand* other)
{
    // QUndoStack offers only commands with the same id, so no other command class on this stack
    // may use the ids of Merge.
    const auto* next = static_cast<const FontEdit*>(other);
    if (next->run_ != run_ || next->lastChange_ - lastChange_ > MergeWindow)
        return false;
    // A width merges only with the same glyph's width.
    const auto glyphOf = [](const FontEdit* edit) { return edit->glyphs_.empty() ? -1 : edit->glyphs_.front().index; };
    if (merge_ == Merge::Width && glyphOf(this) != glyphOf(next))
        return false;
    // The first before stays and the latest after wins: widths 8 to 9 and 9 to 11 become 8 to 11.
    if (!next->glyphs_.empty()) {
        if (glyphs_.empty())
            glyphs_ = next->glyphs_;
        else
            glyphs_.front().after = next->glyphs_.front().after;
    }
    heightAfter_ = next->heightAfter_;
    // The window restarts with each merge: changes at 0, 800 and 1600 ms become one step.
    lastChange_ = next->lastChange_;
    // Moved back to where it started: nothing is left to undo.
    const bool glyphsBack = std::all_of(glyphs_.begin(), glyphs_.end(),
                                        [](const GlyphChange& c) { return c.before == c.after; });
    setObsolete(glyphsBack && heightBefore_ == heightAfter_);
    return true;
}
