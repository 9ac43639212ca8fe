#include "convert/FreeTypeImport.h"

#include "convert/Unicode.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <memory>

namespace {

// FreeType's own table of messages, built the way its fterrors.h describes.
const char* freeTypeMessage(FT_Error error)
{
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) \
    case v:                  \
        return s;
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
    return "unknown error";
}

std::string freeTypeFailure(const char* what, FT_Error error)
{
    return std::string(what) + ": " + freeTypeMessage(error);
}

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// 26.6 fixed point to whole pixels, away from the baseline so that no pixel is left out.
int ceilPixels(FT_Pos value)
{
    return int((value + 63) >> 6);
}

// The strike whose pixel size is nearest the one asked for.
int nearestStrike(FT_Face face, int pixelSize)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        const long ppem = (face->available_sizes[i].y_ppem + 32) >> 6;
        const long distance = std::labs(ppem - pixelSize);
        if (bestDistance < 0 || distance < bestDistance)
            best = i, bestDistance = distance;
    }
    return best;
}

std::optional<std::string> chooseSize(FT_Face face, int pixelSize)
{
    if (FT_IS_SCALABLE(face)) {
        if (const FT_Error error = FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)))
            return freeTypeFailure("cannot be set to that size", error);
        return std::nullopt;
    }
    if (face->num_fixed_sizes > 0) {
        if (const FT_Error error = FT_Select_Size(face, nearestStrike(face, pixelSize)))
            return freeTypeFailure("its bitmaps cannot be selected", error);
        return std::nullopt;
    }
    return "has neither outlines nor bitmaps";
}

// Unicode where the font has it; otherwise its first map, read with the map's raw codes.
std::optional<std::string> chooseCharacterMap(FT_Face face)
{
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
        return std::nullopt;
    if (face->num_charmaps > 0 && FT_Set_Charmap(face, face->charmaps[0]) == 0)
        return std::nullopt;
    return "has no character map";
}

// The rendered bitmap, row by row from the top; pitch is negative for a bitmap stored bottom up.
// Every byte read lies inside the rows x |pitch| buffer that FreeType gave.
std::variant<SourceGlyph, std::string> copyBitmap(const FT_GlyphSlot slot, int ascent)
{
    const FT_Bitmap& bitmap = slot->bitmap;
    SourceGlyph glyph;
    glyph.Left = slot->bitmap_left;
    glyph.Top = ascent - slot->bitmap_top;
    glyph.Columns = int(bitmap.width);
    glyph.Rows = int(bitmap.rows);
    glyph.Advance = (slot->advance.x + 32) >> 6;
    if (glyph.Columns == 0 || glyph.Rows == 0)
        return glyph;

    const long stride = std::labs(long(bitmap.pitch));
    const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return std::string("its pixels come in a form that cannot be read");
    const long needed = mono ? (glyph.Columns + 7) / 8 : glyph.Columns;
    if (bitmap.buffer == nullptr || stride < needed)
        return std::string("FreeType gave a bitmap too small for its size");

    glyph.Lit.resize(std::size_t(glyph.Rows) * std::size_t(glyph.Columns));
    for (int row = 0; row < glyph.Rows; ++row) {
        const long stored = bitmap.pitch >= 0 ? row : glyph.Rows - 1 - row;
        const unsigned char* line = bitmap.buffer + stored * stride;
        for (int col = 0; col < glyph.Columns; ++col) {
            const bool lit = mono ? (line[col / 8] & (0x80 >> (col % 8))) != 0 : line[col] >= 128;
            glyph.Lit[std::size_t(row) * std::size_t(glyph.Columns) + std::size_t(col)] = lit;
        }
    }
    return glyph;
}

} // namespace

std::variant<SourceGlyphs, std::string> readFreeTypeGlyphs(std::span<const std::uint8_t> bytes,
                                                           const ImportOptions& options)
{
    FT_Library rawLibrary = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&rawLibrary))
        return freeTypeFailure("FreeType cannot start", error);
    const Library library(rawLibrary);

    FT_Face rawFace = nullptr;
    if (const FT_Error error = FT_New_Memory_Face(library.get(), bytes.data(), FT_Long(bytes.size()), 0, &rawFace))
        return freeTypeFailure("is not a font FreeType can read", error);
    const Face face(rawFace);

    if (auto failure = chooseSize(face.get(), options.PixelSize))
        return *failure;
    if (auto failure = chooseCharacterMap(face.get()))
        return *failure;

    SourceGlyphs source;
    const int ascent = ceilPixels(face->size->metrics.ascender);
    const int descent = ceilPixels(-face->size->metrics.descender);
    source.Height = ascent + descent;
    source.HeightDetail = "ascent " + std::to_string(ascent) + " + descent " + std::to_string(descent);

    for (int i = 0; i < GlyphCount; ++i) {
        const int code = FirstCode + i;
        if (!wantsCode(options, code))
            continue;
        const char32_t character = options.Map.character(code);
        const FT_UInt index = FT_Get_Char_Index(face.get(), FT_ULong(character));
        if (index == 0) {
            source.Notes.push_back({code, character, GlyphNoteKind::Missing,
                                    "the source has no " + describeCharacter(character)});
            continue;
        }
        if (const FT_Error error = FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) {
            source.Notes.push_back({code, character, GlyphNoteKind::Refused,
                                    freeTypeFailure("FreeType cannot render it", error)});
            continue;
        }
        auto glyph = copyBitmap(face->glyph, ascent);
        if (auto* reason = std::get_if<std::string>(&glyph)) {
            source.Notes.push_back({code, character, GlyphNoteKind::Refused, *reason});
            continue;
        }
        source.Glyphs[std::size_t(i)] = std::move(std::get<SourceGlyph>(glyph));
    }
    return source;
}
