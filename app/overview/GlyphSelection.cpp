#include "GlyphSelection.h"

#include <algorithm>

std::vector<int> GlyphSelection::glyphs() const
{
    std::vector<int> selected;
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        if (contains(glyph))
            selected.push_back(glyph);
    return selected;
}

void GlyphSelection::selectOnly(int glyph)
{
    Anchor_ = glyph;
    Selected_.reset();
    Selected_.set(std::size_t(glyph));
}

void GlyphSelection::extendTo(int glyph)
{
    Selected_.reset();
    for (int g = std::min(Anchor_, glyph); g <= std::max(Anchor_, glyph); ++g)
        Selected_.set(std::size_t(g));
}

void GlyphSelection::toggle(int glyph)
{
    Anchor_ = glyph;
    Selected_.flip(std::size_t(glyph));
}

void GlyphSelection::selectAll()
{
    Selected_.set();
}
