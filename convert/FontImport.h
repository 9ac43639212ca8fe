#pragma once

// Importing glyphs from another font into a font of the game: the calls that the command-line
// `import` and the editor's import dialog both make. Nothing here prints or touches a file: the
// caller reads the source's bytes and writes the result.
//
// An import is two steps: reading the source (its kind, its height, ready to give its glyphs),
// then placing its glyphs into a font. A caller that wants the source's height before it places
// anything, or places the same source in several ways, reads it once.

#include "CharacterMap.h"
#include "FontDocument.h"
#include "Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

// What reading the source needs.
struct SourceOptions {
    // Scalable fonts are rendered in monochrome at this many pixels per em; a bitmap font's
    // strike nearest to it is used.
    int PixelSize = 16;
    // The source character for each slot (fonts read through FreeType only; a sheet, the text
    // form and a game font are read by code).
    CharacterMap Map;
    // The rest is for fonts read through FreeType only.
    // Of a font with several faces (a .fon, a TrueType collection), the one to read; unset, a
    // Windows font's face nearest PixelSize, else the first.
    std::optional<int> Face;
    // Of a Windows bitmap font, the code page its codes are read in, in place of its charset's.
    std::optional<unsigned> CodePage;
    // The rows above the baseline (1 to 16), in place of the font's ascent: the glyphs move down
    // or up with it, and the source's height is the baseline + the descent.
    std::optional<int> Baseline;
};

// Where and how the glyphs go.
struct PlacementOptions {
    // Rows of the result, 1 to 16. Unset: the source's own (see ImportSource::height), or with
    // IntoStart the start font's.
    std::optional<int> Height;
    // Cut off what falls outside the cell instead of refusing the glyph.
    bool Crop = false;
    // Only these codes (33 to 126) are imported; unset, all 94.
    std::optional<std::set<int>> Codes;
    // true: the start document is the font imported into: its height (unless Height is set),
    // its trailer, every glyph not imported, and for a PNG sheet every width stay as they are.
    // false: a new font: the glyphs not imported are empty with width 0, the height is the
    // source's, the trailer is the source's (the text form and a game font have one) or none.
    // The start's file name and folder stay either way.
    bool IntoStart = false;

    bool wantsCode(int code) const { return !Codes || Codes->count(code) != 0; }
};

enum class GlyphNoteKind {
    Refused,  // left as it was (empty in a new font): it does not fit the cell, or cannot be read
    Cropped,  // imported with what fell outside the cell cut off
    Missing,  // the source has no such character
};

struct GlyphNote {
    int Code = 0;
    char32_t Character = 0;  // the source character the slot asked for
    GlyphNoteKind Kind = GlyphNoteKind::Refused;
    ::Reason Reason;         // e.g. "pixels left of its origin"
    // For a refusal: whether cutting off what falls outside the cell would let the glyph in.
    bool CropWouldFit = true;
};

struct ImportResult {
    FontDocument Font;
    // In code order: every glyph refused, cropped or missing.
    std::vector<GlyphNote> Notes;
};

// How many glyphs the import refused: one of them, and the import is not to be applied.
long refusedCount(const ImportResult& result);

class SourceReader;

// What a fit chose: the pixel size and baseline to read a scalable font at, and the height to
// place its glyphs in.
struct FittedSize {
    int PixelSize = 0;
    int Baseline = 0;
    int Height = 0;
};

// A source read and ready to give its glyphs one at a time. It keeps its own copy of the bytes.
class ImportSource {
public:
    ImportSource(ImportSource&&) noexcept;
    ImportSource& operator=(ImportSource&&) noexcept;
    ~ImportSource();

    // The source's own height: ascent + descent for a font read through FreeType, the sheet's
    // or the text form's height otherwise; 0 for a game font of no rows.
    int height() const;
    // That height as a font of the game would take it whole, or why it cannot: more rows than a
    // glyph holds, or none in a source that is not a game font.
    Result<int> fittingHeight() const;
    const SourceOptions& options() const { return options_; }

private:
    ImportSource(SourceOptions options, std::unique_ptr<SourceReader> reader);
    friend Result<ImportSource> readImportSource(std::span<const std::uint8_t> bytes, const SourceOptions& options);
    friend Result<ImportResult> placeGlyphs(ImportSource& source, const FontDocument& start,
                                            const PlacementOptions& options);
    friend Result<ImportResult> importFont(std::span<const std::uint8_t> bytes, const FontDocument& start,
                                           const SourceOptions& source, const PlacementOptions& placement);
    friend std::optional<GlyphRecord> sampleGlyph(ImportSource& source, char32_t character);
    friend Result<FittedSize> fitScalableSource(std::span<const std::uint8_t> bytes, const SourceOptions& options,
                                                const FontDocument& start, const PlacementOptions& placement);

    SourceOptions options_;
    std::unique_ptr<SourceReader> reader_;
};

// bytes: the whole content of the source file; its format is found from that content. Fails
// when the source as a whole cannot be used: an unknown or broken file, a PNG of the wrong size.
// The reason does not name the file.
Result<ImportSource> readImportSource(std::span<const std::uint8_t> bytes, const SourceOptions& options);

// The start font with the source's glyphs placed into it, each read and fitted to the cell in
// turn. Fails when the height does not fit; a glyph that does not fit is a note, not a failure.
Result<ImportResult> placeGlyphs(ImportSource& source, const FontDocument& start, const PlacementOptions& options);

// For a scalable font: the largest pixel size from options.PixelSize down, and the baseline, at
// which every glyph the placement wants (through options.Map, within placement.Codes) fits the 16
// columns and the height without a pixel lost, its advance within 0 to 255. The height is
// placement.Height, or with IntoStart the start font's, or else at most 16 rows: as many as the
// baseline and the descent take, or the ink if it reaches lower. The baseline is the font's
// ascent where that fits, else the nearest that does; options.Baseline, when given, is the only
// one tried. Characters the source lacks are left out. Fails for a font that is not scalable, and
// when no size fits, naming the glyphs that keep the smallest size from fitting.
Result<FittedSize> fitScalableSource(std::span<const std::uint8_t> bytes, const SourceOptions& options,
                                     const FontDocument& start, const PlacementOptions& placement);

// How the source draws a character, placed as an import places it, in all 16 rows of a cell and
// cut to it: for tracing over. None when the source has no such character or cannot draw it. A
// source without characters of its own (a sheet, the text form, a game font) draws the ASCII
// characters from 33 to 126 by their codes.
std::optional<GlyphRecord> sampleGlyph(ImportSource& source, char32_t character);

// Both steps at once.
Result<ImportResult> importFont(std::span<const std::uint8_t> bytes, const FontDocument& start,
                                const SourceOptions& source, const PlacementOptions& placement);

// "glyph 65 'A': pixels left of its origin", for a log line or a list in a dialog.
Reason noteReason(const GlyphNote& note);
std::string describeNote(const GlyphNote& note);
