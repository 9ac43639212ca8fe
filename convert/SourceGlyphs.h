#pragma once

// What each source reader hands to the import: the glyphs it found, in the cell's own
// coordinates, before they are fitted into the 16 x H cell.

#include "convert/FontImport.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct SourceGlyph {
    // Where the bitmap's top left pixel falls: row 0 is the cell's top row, column 0 the origin.
    int Left = 0;
    int Top = 0;
    int Columns = 0;
    int Rows = 0;
    std::vector<std::uint8_t> Lit;  // Rows x Columns, row by row, non-zero for a lit pixel
    // The advance in pixels; none keeps the width the glyph already has.
    std::optional<long> Advance;

    bool lit(int row, int col) const { return Lit[std::size_t(row) * std::size_t(Columns) + std::size_t(col)] != 0; }
};

struct SourceGlyphs {
    int Height = 0;              // the source's own height
    std::string HeightDetail;    // how that height came about, for a refusal: "ascent 15 + descent 4"
    // Set only by sources that hold a whole font of the game: the text form and a game font.
    std::optional<std::vector<std::uint8_t>> Trailer;
    std::array<std::optional<SourceGlyph>, GlyphCount> Glyphs{};
    std::vector<GlyphNote> Notes;  // glyphs the reader could not give: missing or unreadable
};

// A glyph of a font of the game (or of its text form) as a source glyph: all 16 columns of its
// height's rows, its width as the advance.
SourceGlyph sourceGlyphOf(const GlyphRecord& glyph, int height);

bool wantsCode(const ImportOptions& options, int code);
