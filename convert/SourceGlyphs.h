#pragma once

// What each source reader gives the import: the source's own facts, and its glyphs one at a
// time, in the cell's own coordinates, before they are fitted into the 16 x H cell.

#include "FontImport.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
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

// The cell a glyph is read for: a reader that renders looks at a glyph's box first, refuses one
// that could never be placed and renders no more than the placement can use.
struct GlyphCell {
    int Height = 0;
    bool Crop = false;
};

struct SourceFacts {
    int Height = 0;              // the source's own height
    std::string HeightDetail;    // how that height came about, for a refusal: "ascent 15 + descent 4"
    // Set only by sources that hold a whole font of the game: the text form and a game font.
    std::optional<std::vector<std::uint8_t>> Trailer;
    // The advances are guesses from the ink (a PNG sheet): a font imported into keeps its widths.
    bool AdvancesFromInk = false;
    // Fonts read through FreeType: the rows above the baseline where the glyphs are placed, the
    // rows below it, and whether the font's outlines can be rendered at any size.
    std::optional<int> Ascent;
    std::optional<int> Descent;
    bool Scalable = false;
};

// A glyph, or the note saying why there is none (missing, or refused before it was rendered).
using GlyphReading = std::variant<SourceGlyph, GlyphNote>;

class SourceReader {
public:
    explicit SourceReader(SourceFacts facts) : facts_(std::move(facts)) {}
    virtual ~SourceReader() = default;
    SourceReader(const SourceReader&) = delete;
    SourceReader& operator=(const SourceReader&) = delete;

    const SourceFacts& facts() const { return facts_; }
    // The glyph for slot code, whose source character is character.
    virtual GlyphReading glyph(int code, char32_t character, const GlyphCell& cell) = 0;

private:
    SourceFacts facts_;
};

// The sources small enough to be read whole at once: a sheet, the text form, a game font.
class ReadyGlyphs : public SourceReader {
public:
    ReadyGlyphs(SourceFacts facts, std::array<SourceGlyph, GlyphCount> glyphs)
        : SourceReader(std::move(facts)), glyphs_(std::move(glyphs))
    {
    }
    GlyphReading glyph(int code, char32_t, const GlyphCell&) override { return glyphs_[std::size_t(code - FirstCode)]; }

private:
    std::array<SourceGlyph, GlyphCount> glyphs_;
};

// A glyph of a font of the game (or of its text form) as a source glyph: all 16 columns of its
// height's rows, its width as the advance.
SourceGlyph sourceGlyphOf(const GlyphRecord& glyph, int height);
