#include "convert/FontImport.h"

#include "convert/FileKind.h"
#include "convert/FontInfo.h"
#include "convert/FreeTypeImport.h"
#include "convert/PngSheet.h"
#include "convert/SourceGlyphs.h"
#include "convert/TextForm.h"
#include "convert/Unicode.h"
#include "font/FontFormat.h"

#include <algorithm>
#include <string_view>

namespace {

std::variant<SourceGlyphs, std::string> glyphsOfFont(const FontDocument& font, const ImportOptions& options)
{
    SourceGlyphs source;
    source.Height = font.FontHeight();
    source.Trailer = font.TrailerBuffer();
    for (int i = 0; i < GlyphCount; ++i) {
        if (wantsCode(options, FirstCode + i))
            source.Glyphs[std::size_t(i)] = sourceGlyphOf(font.glyph(i), font.FontHeight());
    }
    return source;
}

std::variant<SourceGlyphs, std::string> readGameFontGlyphs(std::span<const std::uint8_t> bytes, const ImportOptions& options)
{
    FontDocument font;
    if (const FontReadResult read = readFont(bytes, font); !read.accepted())
        return readRefusalReason(read);
    return glyphsOfFont(font, options);
}

std::variant<SourceGlyphs, std::string> readTextFormGlyphs(std::span<const std::uint8_t> bytes, const ImportOptions& options)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto parsed = parseTextForm(text);
    if (const auto* error = std::get_if<TextFormError>(&parsed))
        return "line " + std::to_string(error->Line) + ": " + error->Reason;
    return glyphsOfFont(std::get<FontDocument>(parsed), options);
}

std::variant<SourceGlyphs, std::string> readSource(std::span<const std::uint8_t> bytes, const ImportOptions& options)
{
    const FileKind kind = detectFileKind(bytes);
    if (isFreeTypeKind(kind))
        return readFreeTypeGlyphs(bytes, options);
    switch (kind) {
    case FileKind::Png: return readSheetGlyphs(bytes, options);
    case FileKind::TextForm: return readTextFormGlyphs(bytes, options);
    case FileKind::GameFont: return readGameFontGlyphs(bytes, options);
    default: break;
    }
    return std::string("is not a font this program reads (BDF, PCF, TrueType, OpenType, a PNG sheet, "
                       "the text form or a game font)");
}

// Which edges of the cell a glyph's lit pixels cross, in words.
struct Overflow {
    bool Left = false, Right = false, Above = false, Below = false;
    bool any() const { return Left || Right || Above || Below; }
    std::string describe(int height) const
    {
        std::vector<std::string> parts;
        if (Left)
            parts.push_back("pixels left of its origin");
        if (Right)
            parts.push_back("pixels beyond column 15");
        if (Above)
            parts.push_back("pixels above the top row");
        if (Below)
            parts.push_back("pixels below row " + std::to_string(height - 1));
        std::string text;
        for (const std::string& part : parts)
            text += (text.empty() ? "" : ", ") + part;
        return text;
    }
};

struct Placement {
    GlyphRecord Record;
    std::string Problem;  // empty when it fits
};

Placement place(const SourceGlyph& source, const GlyphRecord& before, int height)
{
    Placement placed;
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
    placed.Problem = overflow.describe(height);
    if (source.Advance) {
        const long advance = *source.Advance;
        if (advance < 0 || advance > 255) {
            placed.Problem += (placed.Problem.empty() ? "" : ", ") + std::string("an advance of ")
                + std::to_string(advance) + (advance < 0 ? " (below 0)" : " (above 255)");
        }
        placed.Record.Width = std::uint8_t(std::clamp<long>(advance, 0, 255));
    }
    return placed;
}

FontDocument baseDocument(const FontDocument& start, const ImportOptions& options, const SourceGlyphs& source, int height)
{
    FontDocument base = start;
    if (!options.IntoStart) {
        base.replaceFont(blankGlyphTable(), std::uint8_t(height), source.Trailer.value_or(std::vector<std::uint8_t>{}));
    }
    base.setHeight(std::uint8_t(height));
    return base;
}

std::optional<std::string> checkHeight(const ImportOptions& options, const FontDocument& start, const SourceGlyphs& source,
                                       int& height)
{
    if (options.Height) {
        height = *options.Height;
        if (height < 1 || height > MaxFontHeight)
            return "a height of " + std::to_string(height) + " is not from 1 to 16";
        return std::nullopt;
    }
    height = options.IntoStart && start.FontHeight() > 0 ? start.FontHeight() : source.Height;
    if (height > MaxFontHeight) {
        const std::string detail = source.HeightDetail.empty() ? "" : " (" + source.HeightDetail + ")";
        return "is " + std::to_string(height) + " pixels high" + detail
            + ", more than the 16 rows a glyph holds: choose a smaller size or a height";
    }
    // Only a whole font of the game may have no rows at all; a font or a picture without them is broken.
    if (height < 1 && !source.Trailer)
        return std::string("has no height");
    return std::nullopt;
}

} // namespace

bool wantsCode(const ImportOptions& options, int code)
{
    return !options.Codes || options.Codes->count(code) != 0;
}

SourceGlyph sourceGlyphOf(const GlyphRecord& glyph, int height)
{
    SourceGlyph source;
    source.Columns = GlyphColumns;
    source.Rows = std::min(height, MaxFontHeight);
    source.Lit.resize(std::size_t(source.Rows) * GlyphColumns);
    for (int row = 0; row < source.Rows; ++row) {
        for (int col = 0; col < GlyphColumns; ++col)
            source.Lit[std::size_t(row) * GlyphColumns + std::size_t(col)] = glyph.pixel(row, col);
    }
    source.Advance = glyph.Width;
    return source;
}

bool ImportResult::anyRefused() const
{
    return std::any_of(Notes.begin(), Notes.end(), [](const GlyphNote& note) { return note.Kind == GlyphNoteKind::Refused; });
}

ImportResult importFont(std::span<const std::uint8_t> bytes, const FontDocument& start, const ImportOptions& options)
{
    ImportResult result;
    result.Font = start;
    result.Height = start.FontHeight();

    auto read = readSource(bytes, options);
    if (auto* error = std::get_if<std::string>(&read)) {
        result.Error = *error;
        return result;
    }
    SourceGlyphs& source = std::get<SourceGlyphs>(read);
    int height = 0;
    if (auto error = checkHeight(options, start, source, height)) {
        result.Error = *error;
        return result;
    }

    FontDocument font = baseDocument(start, options, source, height);
    std::vector<GlyphNote> notes = std::move(source.Notes);
    for (int i = 0; i < GlyphCount; ++i) {
        const std::optional<SourceGlyph>& glyph = source.Glyphs[std::size_t(i)];
        if (!glyph)
            continue;
        const int code = FirstCode + i;
        const char32_t character = options.Map.character(code);
        Placement placed = place(*glyph, font.glyph(i), height);
        if (!placed.Problem.empty() && !options.Crop) {
            notes.push_back({code, character, GlyphNoteKind::Refused, placed.Problem});
            continue;
        }
        if (!placed.Problem.empty())
            notes.push_back({code, character, GlyphNoteKind::Cropped, placed.Problem + " cut off"});
        font.setGlyph(i, placed.Record);
    }
    std::stable_sort(notes.begin(), notes.end(), [](const GlyphNote& a, const GlyphNote& b) { return a.Code < b.Code; });

    result.Font = std::move(font);
    result.Height = height;
    result.Notes = std::move(notes);
    return result;
}

std::string describeNote(const GlyphNote& note)
{
    const char32_t slotCharacter = char32_t(note.Code);
    std::string text = "glyph " + std::to_string(note.Code) + " '" + characterLabel(slotCharacter) + "'";
    if (note.Character != slotCharacter)
        text += " (" + describeCharacter(note.Character) + ")";
    return text + ": " + note.Reason;
}
