/*
 * Keeps the selected glyphs as a bitset, with an anchor from which ranges are measured. selectOnly
 * and toggle move the anchor; extendTo and selectAll leave it, so repeated extensions turn about
 * the same glyph.
 */
#include "app/GlyphSelection.h"

#include <algorithm>
#include <utility>

std::vector<int> GlyphSelection::glyphs() const
{
    std::vector<int> selected;
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        if (contains(glyph))
            selected.push_back(glyph);
    return selected;
}

bool GlyphSelection::selectOnly(int glyph)
{
    Anchor_ = glyph;
    std::bitset<GlyphCount> only;
    only.set(std::size_t(glyph));
    // exchange hands back the old set, so the result tells whether the selection changed.
    return std::exchange(Selected_, only) != only;
}

bool GlyphSelection::extendTo(int glyph)
{
    std::bitset<GlyphCount> range;
    // With the anchor at 5, extending to 3 selects 3, 4 and 5 and drops the rest.
    for (int g = std::min(Anchor_, glyph); g <= std::max(Anchor_, glyph); ++g)
        range.set(std::size_t(g));
    return std::exchange(Selected_, range) != range;
}

bool GlyphSelection::toggle(int glyph)
{
    Anchor_ = glyph;
    Selected_.flip(std::size_t(glyph));
    return true;
}

bool GlyphSelection::selectAll()
{
    const auto was = Selected_;
    Selected_.set();
    return was != Selected_;
}
