#include "ShadowHistory.h"

bool ShadowHistory::wouldMerge(Kind kind, int glyph) const
{
    if (kind == Kind::Single || index_ == 0 || saved_ == int(index_))
        return false;
    const Step& last = steps_[index_ - 1];
    return last.kind == kind && (kind == Kind::Height || last.glyph == glyph);
}

void ShadowHistory::record(const Step& step)
{
    if (!step.changesAnything())
        return;
    const bool merge = wouldMerge(step.kind, step.glyph);
    // A new act drops what was undone; the saved state may go with it.
    steps_.resize(index_);
    if (saved_ > int(index_))
        saved_ = -1;
    if (!merge) {
        ++recorded_;
        steps_.push_back(step);
        ++index_;
        return;
    }
    ++merged_;
    Step& last = steps_.back();
    last.after = step.after;
    last.heightAfter = step.heightAfter;
    // Moved back to where the run began: nothing is left to undo.
    if (!last.changesAnything()) {
        ++cancelledOut_;
        steps_.pop_back();
        --index_;
    }
}

std::optional<ShadowHistory::Step> ShadowHistory::undo()
{
    if (index_ == 0)
        return std::nullopt;
    return steps_[--index_];
}

std::optional<ShadowHistory::Step> ShadowHistory::redo()
{
    if (index_ == steps_.size())
        return std::nullopt;
    return steps_[index_++];
}

void ShadowHistory::clear()
{
    steps_.clear();
    index_ = 0;
    saved_ = 0;
}
