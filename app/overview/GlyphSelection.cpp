/*
 * Keeps the selection as a bit for each glyph, with an anchor and each glyph's shown position, by
 * which ranges are measured.
 */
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
    // Anchor_ stays put, so ranges pivot on it: from position 10, extending to 14 and then to 7
    // leaves 7 to 10 selected.
    const int from = std::min(Position_[std::size_t(Anchor_)], Position_[std::size_t(glyph)]);
    const int to = std::max(Position_[std::size_t(Anchor_)], Position_[std::size_t(glyph)]);
    for (int g = 0; g < GlyphCount; ++g)
        if (Position_[std::size_t(g)] >= from && Position_[std::size_t(g)] <= to)
            Selected_.set(std::size_t(g));
}

// Changes only later ranges, not what is selected. A glyph missing from the list would keep its
// old position.
void GlyphSelection::setOrder(const std::vector<int>& glyphs)
{
    for (std::size_t position = 0; position < glyphs.size(); ++position)
        Position_[std::size_t(glyphs[position])] = int(position);
}

std::array<int, GlyphCount> GlyphSelection::codeOrder()
{
    std::array<int, GlyphCount> positions{};
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        positions[std::size_t(glyph)] = glyph;
    return positions;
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
