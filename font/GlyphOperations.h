#pragma once

// Operations that make a new glyph from an old one, shared by the editor's windows and
// dravik-font's edit. Each is a pure function: the caller puts the result in through
// FontDocument::setGlyph, so that every change still goes through the document's one door.

#include "FontDocument.h"
#include "Result.h"

#include <cstdint>
#include <span>
#include <vector>

inline constexpr int MaxAutoWidthGap = 4;
inline constexpr int DefaultAutoWidthGap = 1;
// The columns a glyph may be aligned to, its left bearing.
inline constexpr int MaxAlignLeftColumn = 4;
inline constexpr int DefaultAlignLeftColumn = 0;
// A file stores a width in one byte, so it may be wider than the 16 columns of a glyph.
inline constexpr int MaxGlyphWidth = 255;

// The rightmost lit column + 1 + gap (0 to MaxAutoWidthGap); a glyph without a lit pixel keeps
// its width.
GlyphRecord autoWidthGlyph(const GlyphRecord& glyph, int gap);

// Moved left or right so that its first lit column is column (0 to MaxAlignLeftColumn), then
// its width as autoWidthGlyph gives it with gap; a glyph without a lit pixel is as it was.
// Refused when a lit pixel would be pushed past column 15.
Result<GlyphRecord> alignedLeftGlyph(const GlyphRecord& glyph, int column, int gap);

// The largest width among glyphs, 0 for none: the width that makes them all as wide as the widest.
int widestWidth(std::span<const GlyphRecord> glyphs);

// The same pixels with another width (0 to MaxGlyphWidth).
GlyphRecord glyphWithWidth(const GlyphRecord& glyph, int width);

// Each row ORed with itself one column to the right, and the width one more, up to 16 (a wider
// glyph keeps its width). Refused when a lit pixel sits in column 15: it would be pushed out.
Result<GlyphRecord> boldGlyph(const GlyphRecord& glyph);

// Moved by steps pixels within the 16 columns and the font's height; refused when a lit pixel
// would leave them (the editor's own shift, which drops them, is FontDocument::shiftGlyph).
Result<GlyphRecord> shiftedWithinCell(const GlyphRecord& glyph, ShiftDirection direction, int steps, int height);

// Pastes glyphs onto targets: as many glyphs as targets go in the targets' order, one glyph goes
// onto every target. Each keeps its slot's code. Refused, changing nothing, for any other count.
// True when anything changed.
Result<bool> pasteGlyphs(FontDocument& font, std::span<const GlyphRecord> copied, std::span<const int> targets);

// Exchanges the pixels and widths of two glyphs; true when anything changed.
bool swapGlyphs(FontDocument& font, int first, int second);

// The glyphs of a selection, as records, in the order given.
std::vector<GlyphRecord> glyphsOf(const FontDocument& font, std::span<const int> glyphs);
