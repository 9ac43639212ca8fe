/*
 * Takes glyphs out of a source file and places them in the slots of a game font. openSource picks
 * a reader by the kind of file, and from then on the code asks only for the reader's facts and its
 * glyphs. placeGlyphs settles the height, builds the font to fill, then reads, fits and stores one
 * wanted slot after another. A bad source or height ends the import, while a glyph that cannot be
 * placed costs only its own slot and leaves a note. importFont does this in one call;
 * readImportSource keeps the source open for several placements or samples.
 */
#include "FontImport.h"

#include "FileKind.h"
#include "FontInfo.h"
#include "FreeTypeImport.h"
#include "PngSheet.h"
#include "SourceGlyphs.h"
#include "TextForm.h"
#include "Unicode.h"
#include "FontFormat.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace {

// Wraps a font that is already decoded as a reader; game fonts and text forms both end here.
// Setting Trailer, even to an empty one, marks the source as a whole game font: chooseHeight then
// accepts a height of 0, and baseDocument carries the trailer over.
Result<std::unique_ptr<SourceReader>> readyGlyphsOf(const FontDocument& font)
{
    SourceFacts facts;
    facts.Height = font.FontHeight();
    facts.Trailer = font.TrailerBuffer();
    std::array<SourceGlyph, GlyphCount> glyphs;
    for (int i = 0; i < GlyphCount; ++i)
        glyphs[std::size_t(i)] = sourceGlyphOf(font.glyph(i), font.FontHeight());
    return std::make_unique<ReadyGlyphs>(std::move(facts), std::move(glyphs));
}

Result<std::unique_ptr<SourceReader>> readGameFontGlyphs(std::span<const std::uint8_t> bytes)
{
    const auto font = readFont(bytes);
    if (!font)
        return std::unexpected(font.error());
    return readyGlyphsOf(*font);
}

Result<std::unique_ptr<SourceReader>> readTextFormGlyphs(std::span<const std::uint8_t> bytes)
{
    // The bytes have no terminating zero, so the view takes its length from the span.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto parsed = parseTextForm(text);
    if (!parsed)
        return std::unexpected(parsed.error());
    return readyGlyphsOf(*parsed);
}

Result<std::unique_ptr<SourceReader>> openSource(std::span<const std::uint8_t> bytes, const SourceOptions& options,
                                                 SourceBytes kept)
{
    // Checked before the kind is known, so a baseline out of range is refused for any file.
    if (options.Baseline && (*options.Baseline < 1 || *options.Baseline > MaxFontHeight))
        return failure(Reason::words("a baseline of %1 is not from 1 to 16", *options.Baseline));
    const FileKind kind = detectFileKind(bytes);
    if (isFreeTypeKind(kind))
        return readFreeTypeSource(bytes, options, kept);
    // An unknown kind passes this test on purpose of the message: it falls through to the last
    // failure, which says that the file cannot be read, instead of complaining about the options.
    if (kind != FileKind::Unknown && (options.Baseline || options.Face || options.CodePage))
        return failure(Reason::words("is %1, placed as it is: a face, a code page or a baseline is chosen only for a "
                                     "font (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt)", fileKindWords(kind)));
    switch (kind) {
    case FileKind::Png: return readSheetGlyphs(bytes);
    case FileKind::TextForm: return readTextFormGlyphs(bytes);
    case FileKind::GameFont: return readGameFontGlyphs(bytes);
    default: break;
    }
    return failure(Reason::words("is not a font this program reads (BDF, PCF, TrueType, OpenType, Windows .fon or "
                                 ".fnt, a PNG sheet, the text form or a game font)"));
}

// Which edges of the cell a glyph's lit pixels cross, in words.
struct Overflow {
    bool Left = false, Right = false, Above = false, Below = false;
    bool any() const { return Left || Right || Above || Below; }
    // One part for each edge crossed, none when all pixels fit. Rows are counted from 0, so a
    // height of 12 gives "pixels below row 11".
    std::vector<Reason> describe(int height) const
    {
        std::vector<Reason> parts;
        if (Left)
            parts.push_back(Reason::words("pixels left of its origin"));
        if (Right)
            parts.push_back(Reason::words("pixels beyond column 15"));
        if (Above)
            parts.push_back(Reason::words("pixels above the top row"));
        if (Below)
            parts.push_back(Reason::words("pixels below row %1", height - 1));
        return parts;
    }
};

struct Placement {
    GlyphRecord Record;
    std::vector<Reason> Problems;     // none when it fits; otherwise what cropping cuts off
    std::optional<Reason> Unfitting;  // what no cropping mends: an advance below 0
};

Reason listed(const std::vector<Reason>& parts)
{
    return Reason::joined(parts, Reason::words("%1, %2"));
}

// Shifts the source's bitmap by Left and Top into the cell, keeps the pixels that land inside and
// notes the edges the others cross. Only lit pixels count, so blank margins may hang outside. With
// Left = -1, a lit column 0 lands at -1 and is reported, while column 1 lands in column 0. The
// record is filled in even when there are problems; the caller decides whether to use it.
Placement place(const SourceGlyph& source, const GlyphRecord& before, int height)
{
    Placement placed;
    // The width of the slot's present glyph stands unless the source gives an advance. Nothing
    // else is taken from that glyph.
    placed.Record.Width = before.Width;
    Overflow overflow;
    for (int r = 0; r < source.Rows; ++r) {
        for (int c = 0; c < source.Columns; ++c) {
            if (!source.lit(r, c))
                continue;
            const int row = source.Top + r;
            const int col = source.Left + c;
            overflow.Left |= col < 0;
            overflow.Right |= col >= GlyphColumns;
            overflow.Above |= row < 0;
            overflow.Below |= row >= height;
            if (col >= 0 && col < GlyphColumns && row >= 0 && row < height)
                placed.Record.Rows[std::size_t(row)] |= columnMask(col);
        }
    }
    placed.Problems = overflow.describe(height);
    if (source.Advance) {
        const long advance = *source.Advance;
        if (advance < 0)
            placed.Unfitting = Reason::words("an advance of %1 (below 0)", advance);
        // Counts as a problem that cropping can mend, unlike an advance below 0.
        if (advance > 255)
            placed.Problems.push_back(Reason::words("an advance of %1 (above 255)", advance));
        // The clamp has to come before the cast: 300 becomes 255 instead of wrapping to 44, and a
        // negative advance becomes 0.
        placed.Record.Width = std::uint8_t(std::clamp<long>(advance, 0, 255));
    }
    return placed;
}

FontDocument baseDocument(const FontDocument& start, const PlacementOptions& options, const SourceFacts& source, int height)
{
    FontDocument base = start;
    // Decides what a slot shows if nothing is placed in it. Into the start font, its old glyphs
    // and its trailer stay; otherwise the table is blank and the trailer is the source's, or empty
    // if it has none.
    if (!options.IntoStart) {
        base.replaceFont(blankGlyphTable(), std::uint8_t(height), source.Trailer.value_or(std::vector<std::uint8_t>{}));
    }
    base.setHeight(std::uint8_t(height));
    return base;
}

// A height asked for comes first, then that of the start font when glyphs go into it, then the
// source's own. A start font of 14 rows keeps 14 for a source of 12; one of 0 rows takes the 12.
Result<int> chooseHeight(const PlacementOptions& options, const FontDocument& start, const SourceFacts& source)
{
    // A height given here skips the checks on the source's own height. A source 20 pixels high can
    // thus be placed in 16 rows, and whatever does not fit is reported glyph by glyph.
    if (options.Height) {
        if (*options.Height < 1 || *options.Height > MaxFontHeight)
            return failure(Reason::words("a height of %1 is not from 1 to 16", *options.Height));
        return *options.Height;
    }
    const int height = options.IntoStart && start.FontHeight() > 0 ? start.FontHeight() : source.Height;
    if (height > MaxFontHeight) {
        if (source.HeightDetail.empty())
            return failure(Reason::words("is %1 pixels high, more than the 16 rows a glyph holds: choose a smaller "
                                         "size "
                                         "or a height",
                                         height));
        return failure(Reason::words("is %1 pixels high (%2), more than the 16 rows a glyph holds: choose a smaller "
                                     "size or a height",
                                     height, source.HeightDetail));
    }
    // Only a whole font of the game may have no rows at all; a font or a picture without them is broken.
    if (height < 1 && !source.Trailer)
        return failure(Reason::words("has no height"));
    return height;
}

} // namespace

// Lays the cell out row by row, 16 columns each, so row 2, column 3 is at index 35. A height of 0
// gives no pixels but still an advance.
SourceGlyph sourceGlyphOf(const GlyphRecord& glyph, int height)
{
    SourceGlyph source;
    source.Columns = GlyphColumns;
    // Keeps the loop within the rows a record holds, whatever height is passed.
    source.Rows = std::min(height, MaxFontHeight);
    source.Lit.resize(std::size_t(source.Rows) * GlyphColumns);
    for (int row = 0; row < source.Rows; ++row) {
        for (int col = 0; col < GlyphColumns; ++col)
            source.Lit[std::size_t(row) * GlyphColumns + std::size_t(col)] = glyph.pixel(row, col);
    }
    source.Advance = glyph.Width;
    return source;
}

long refusedCount(const ImportResult& result)
{
    // Cropped glyphs are not counted, since they were stored.
    return long(std::count_if(result.Notes.begin(), result.Notes.end(),
                              [](const GlyphNote& note) { return note.Kind == GlyphNoteKind::Refused; }));
}

ImportSource::ImportSource(SourceOptions options, std::unique_ptr<SourceReader> reader)
    : options_(std::move(options)), reader_(std::move(reader))
{
}
// Defaulted here, where SourceReader is a complete type, as destroying the reader requires. A
// source that was moved from has no reader left, so it may only be assigned to or destroyed.
ImportSource::ImportSource(ImportSource&&) noexcept = default;
ImportSource& ImportSource::operator=(ImportSource&&) noexcept = default;
ImportSource::~ImportSource() = default;

int ImportSource::height() const
{
    // The source's own height, which may be more than a glyph's 16 rows; fittingHeight applies the
    // limits.
    return reader_->facts().Height;
}

Result<int> ImportSource::fittingHeight() const
{
    // Makes the same choice as a placement, with default options and a default document, so the
    // limits and the messages cannot drift apart from those of placeGlyphs.
    return chooseHeight(PlacementOptions{}, FontDocument{}, reader_->facts());
}

Result<ImportSource> readImportSource(std::span<const std::uint8_t> bytes, const SourceOptions& options)
{
    // The returned source can outlive the caller's bytes, so the reader is told to keep a copy.
    auto reader = openSource(bytes, options, SourceBytes::Copied);
    if (!reader)
        return std::unexpected(reader.error());
    return ImportSource(options, std::move(*reader));
}

// Leaves start as it is and fills a font of its own. The height is settled once, before the first
// glyph, so every glyph is fitted to the same cell.
Result<ImportResult> placeGlyphs(ImportSource& source, const FontDocument& start, const PlacementOptions& options)
{
    SourceReader& reader = *source.reader_;
    const SourceFacts& facts = reader.facts();
    const auto height = chooseHeight(options, start, facts);
    if (!height)
        return std::unexpected(height.error());

    ImportResult result;
    // Has to be built before the loop, because place() takes the fallback width from the slot in
    // this font.
    result.Font = baseDocument(start, options, facts, *height);
    const GlyphCell cell{*height, options.Crop};
    for (int i = 0; i < GlyphCount; ++i) {
        const int code = FirstCode + i;
        // A slot that is not wanted gets neither a glyph nor a note.
        if (!options.wantsCode(code))
            continue;
        // The map comes from the options the source was opened with, not from those of this
        // placement.
        const char32_t character = source.options().Map.character(code);
        GlyphReading reading = reader.glyph(code, character, cell);
        // The reader could not give this glyph; its note is passed on and the slot keeps what the
        // base font has.
        if (auto* note = std::get_if<GlyphNote>(&reading)) {
            result.Notes.push_back(std::move(*note));
            continue;
        }
        SourceGlyph& glyph = std::get<SourceGlyph>(reading);
        // An advance measured from the ink is only an estimate, so in an existing font the slot's
        // own width wins: without an advance, place() keeps it.
        if (facts.AdvancesFromInk && options.IntoStart)
            glyph.Advance.reset();
        Placement placed = place(glyph, result.Font.glyph(i), *height);
        // Tested before the crop option, which must not let such a glyph through. Its reason joins
        // the other problems so that one note tells them all.
        if (placed.Unfitting) {
            placed.Problems.push_back(*placed.Unfitting);
            result.Notes.push_back({code, character, GlyphNoteKind::Refused, listed(placed.Problems), false});
            continue;
        }
        if (!placed.Problems.empty() && !options.Crop) {
            result.Notes.push_back({code, character, GlyphNoteKind::Refused, listed(placed.Problems)});
            continue;
        }
        // A cropped glyph gets a note and is still stored below.
        if (!placed.Problems.empty())
            result.Notes.push_back({code, character, GlyphNoteKind::Cropped, Reason::words("%1 cut off",
                                                                                           listed(placed.Problems))});
        result.Font.setGlyph(i, placed.Record);
    }
    return result;
}

std::optional<GlyphRecord> sampleGlyph(ImportSource& source, char32_t character)
{
    SourceReader& reader = *source.reader_;
    // A source without an ascent is asked by slot code, so the character's value serves as the
    // code: 'A' asks for 65, while U+20AC is 8364, no slot, and gives nothing. For the others the
    // character finds the glyph, and FirstCode is merely a valid code to pass.
    const bool byCode = !reader.facts().Ascent;
    const int code = byCode ? int(character) : FirstCode;
    if (code < FirstCode || code >= FirstCode + GlyphCount)
        return std::nullopt;
    // The full 16 rows with cropping on, so a glyph that is too large yields a cut sample instead
    // of a refusal.
    GlyphReading reading = reader.glyph(code, character, GlyphCell{MaxFontHeight, true});
    const auto* glyph = std::get_if<SourceGlyph>(&reading);
    if (glyph == nullptr)
        return std::nullopt;
    // Any problems found are dropped here, even an advance below 0, which leaves a width of 0.
    return place(*glyph, GlyphRecord{}, MaxFontHeight).Record;
}

Result<ImportResult> importFont(std::span<const std::uint8_t> bytes, const FontDocument& start,
                                const SourceOptions& sourceOptions, const PlacementOptions& placement)
{
    // The source lives only as long as this call, and the caller's bytes longer: no copy of them.
    auto reader = openSource(bytes, sourceOptions, SourceBytes::Borrowed);
    if (!reader)
        return std::unexpected(reader.error());
    ImportSource source(sourceOptions, std::move(*reader));
    return placeGlyphs(source, start, placement);
}
Reason noteReason(const GlyphNote& note)
{
    const char32_t slotCharacter = char32_t(note.Code);
    // The character the map gives is named only where it differs from the slot's own, so slot 65
    // standing for 'A' is written just as "glyph 65 'A'".
    if (note.Character != slotCharacter)
        return Reason::words("glyph %1 '%2' (%3): %4", note.Code, characterLabel(slotCharacter),
                             describeCharacter(note.Character), note.Reason);
    return Reason::words("glyph %1 '%2': %3", note.Code, characterLabel(slotCharacter), note.Reason);
}

std::string describeNote(const GlyphNote& note)
{
    return noteReason(note).english();
}
