#pragma once

// Importing glyphs from another font into a font of the game: the one function that the
// command-line `import` and the editor's import dialog both call. It prints nothing and
// touches no file: the caller reads the source's bytes and writes the result.

#include "convert/CharacterMap.h"
#include "font/FontDocument.h"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

struct ImportOptions {
    // Scalable fonts are rendered in monochrome at this many pixels per em; a bitmap font's
    // strike nearest to it is used.
    int PixelSize = 16;
    // Rows of the result, 1 to 16. Unset: the source's own, ascent + descent for a font
    // read through FreeType, the sheet's or the text form's height otherwise.
    std::optional<int> Height;
    // Cut off what falls outside the cell instead of refusing the glyph.
    bool Crop = false;
    // The source character for each slot (fonts read through FreeType only; a sheet, the text
    // form and a game font are read by code).
    CharacterMap Map;
    // Only these codes (33 to 126) are imported; unset, all 94.
    std::optional<std::set<int>> Codes;
    // true: the start document is the font imported into: its height (unless Height is set),
    // its trailer, every glyph not imported, and for a PNG sheet every width stay as they are.
    // false: a new font: the glyphs not imported are empty with width 0, the height is the
    // source's, the trailer is the source's (the text form and a game font have one) or none.
    // The start's file name and folder stay either way.
    bool IntoStart = false;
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
    std::string Reason;      // e.g. "pixels left of its origin"
};

struct ImportResult {
    // The imported font; when Error is set, the start document unchanged.
    FontDocument Font;
    int Height = 0;
    // In code order: every glyph refused, cropped or missing.
    std::vector<GlyphNote> Notes;
    // Set when the source as a whole cannot be used: an unknown or broken file, a PNG of the
    // wrong size, a height that does not fit. The file's name is not part of it.
    std::string Error;

    bool failed() const { return !Error.empty(); }
    bool anyRefused() const;
};

// source: the whole content of the source file; its format is found from that content.
ImportResult importFont(std::span<const std::uint8_t> source, const FontDocument& start, const ImportOptions& options);

// "glyph 65 'A': pixels left of its origin", for a log line or a list in a dialog.
std::string describeNote(const GlyphNote& note);
