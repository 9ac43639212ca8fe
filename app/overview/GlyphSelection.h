#pragma once

#include "FontDocument.h"

#include <array>
#include <bitset>
#include <vector>

// Which glyphs of the overview are selected, in the manner of a list view: a plain choice selects
// one, a range runs from the anchor (the last plain or toggled choice) to the glyph chosen in the
// order the glyphs are shown in, a toggle adds or removes one.
class GlyphSelection {
public:
    bool contains(int glyph) const { return Selected_.test(std::size_t(glyph)); }
    // The selected glyphs in code order.
    std::vector<int> glyphs() const;

    void selectOnly(int glyph);
    void extendTo(int glyph);
    void toggle(int glyph);
    void selectAll();
    // The order of the glyphs that a range runs in: every glyph once; code order until set.
    void setOrder(const std::vector<int>& glyphs);

private:
    std::bitset<GlyphCount> Selected_;
    int Anchor_ = 0;
    std::array<int, GlyphCount> Position_ = codeOrder();

    static std::array<int, GlyphCount> codeOrder();
};
