#include "FreeTypeImport.h"

#include "BdfAdvances.h"
#include "FileKind.h"
#include "FreeTypeLibrary.h"
#include "SourceFaces.h"
#include "Unicode.h"
#include "WindowsFonts.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace {

// A box this many pixels a side is read whole; a larger one is refused by its metrics, unless it
// is an outline to be cropped, which is rendered only near the cell. No glyph meant for a
// 16-pixel cell comes near it, and at this size a glyph costs well under a megabyte.
constexpr int MaxWholeGlyphSide = 512;
// Around the cell, the pixels a cropped outline is rendered in, to tell which edges it crosses.
constexpr int CropMargin = 16;
// The advance FreeType's BDF driver gives for a DWIDTH of 65520 or more.
constexpr long long BdfClampedAdvance = 65535;

int floorPixels(FT_Pos value)
{
    return int(value >> 6);
}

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

Result<void> chooseSize(FT_Face face, int pixelSize)
{
    if (FT_IS_SCALABLE(face)) {
        if (const FT_Error error = FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)))
            return failure(Reason::words("cannot be set to that size: %1", freeTypeReason(error)));
        return {};
    }
    if (face->num_fixed_sizes > 0) {
        if (const FT_Error error = FT_Select_Size(face, nearestStrike(face, pixelSize)))
            return failure(Reason::words("its bitmaps cannot be selected: %1", freeTypeReason(error)));
        return {};
    }
    return failure(Reason::words("has neither outlines nor bitmaps"));
}

// Unicode where the font has it; otherwise its first map, read with the map's raw codes.
Result<void> chooseCharacterMap(FT_Face face)
{
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
        return {};
    if (face->num_charmaps > 0 && FT_Set_Charmap(face, face->charmaps[0]) == 0)
        return {};
    return failure(Reason::words("has no character map"));
}

// A box of pixels: columns [Left, Right) from the origin, rows [Bottom, Top) up from the baseline.
struct PixelBox {
    int Left = 0, Right = 0, Bottom = 0, Top = 0;
    int width() const { return std::max(Right - Left, 0); }
    int height() const { return std::max(Top - Bottom, 0); }
    bool tooLargeToReadWhole() const { return width() > MaxWholeGlyphSide || height() > MaxWholeGlyphSide; }
    Reason describe() const { return Reason::words("%1 x %2 pixels", width(), height()); }
};

PixelBox intersection(const PixelBox& a, const PixelBox& b)
{
    return {std::max(a.Left, b.Left), std::min(a.Right, b.Right), std::max(a.Bottom, b.Bottom), std::min(a.Top, b.Top)};
}

// The rendered bitmap, row by row from the top; pitch is negative for a bitmap stored bottom up.
// Every byte read lies inside the rows x |pitch| buffer that FreeType gave.
Result<SourceGlyph> copyBitmap(const FT_Bitmap& bitmap, int left, int top)
{
    SourceGlyph glyph;
    glyph.Left = left;
    glyph.Top = top;
    glyph.Columns = int(bitmap.width);
    glyph.Rows = int(bitmap.rows);
    if (glyph.Columns == 0 || glyph.Rows == 0)
        return glyph;

    const long stride = std::labs(long(bitmap.pitch));
    const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return failure(Reason::words("its pixels come in a form that cannot be read"));
    const long needed = mono ? (glyph.Columns + 7) / 8 : glyph.Columns;
    if (bitmap.buffer == nullptr || stride < needed)
        return failure(Reason::words("FreeType gave a bitmap too small for its size"));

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

class FreeTypeReader : public SourceReader {
public:
    // The face reads from bytes (the copy, when there is one) and allocates from library: both move
    // in with it, their buffers staying where they are.
    // bdfCharacters: for a BDF source, the characters whose DWIDTH lines may be needed.
    // codes: the font's own code of each character, for a font whose codes are not Unicode's.
    FreeTypeReader(SourceFacts facts, std::vector<std::uint8_t> copy, std::span<const std::uint8_t> bytes,
                   FreeTypeLibrary library, Face face, int ascent, std::set<unsigned long> bdfCharacters,
                   std::optional<std::map<char32_t, FT_ULong>> codes)
        : SourceReader(std::move(facts)), copy_(std::move(copy)), bytes_(bytes), library_(std::move(library)),
          face_(std::move(face)), ascent_(ascent), bdfCharacters_(std::move(bdfCharacters)), codes_(std::move(codes))
    {
    }

    GlyphReading glyph(int code, char32_t character, const GlyphCell& cell) override
    {
        const auto fontCode = codeOf(character);
        const FT_UInt index = fontCode ? FT_Get_Char_Index(face(), *fontCode) : 0;
        if (index == 0)
            return GlyphNote{code, character, GlyphNoteKind::Missing, Reason::words("the source has no %1",
                                                                                    describeCharacter(character))};
        auto glyph = FT_IS_SCALABLE(face()) ? outlineGlyph(index, cell) : bitmapGlyph(index, character);
        if (auto* reason = std::get_if<Refusal>(&glyph))
            return GlyphNote{code, character, GlyphNoteKind::Refused, reason->Reason, reason->CropWouldFit};
        return std::move(std::get<SourceGlyph>(glyph));
    }

private:
    struct Refusal {
        ::Reason Reason;
        bool CropWouldFit = false;
    };

    // Bitmaps are read whole by FreeType, so their metrics come first: a crafted font may claim
    // 65535 x 65535 pixels, and FreeType would allocate them before finding no data.
    std::variant<SourceGlyph, Refusal> bitmapGlyph(FT_UInt index, char32_t character)
    {
        if (const FT_Error error = FT_Load_Glyph(face(), index, FT_LOAD_BITMAP_METRICS_ONLY))
            return Refusal{Reason::words("FreeType cannot read it: %1", freeTypeReason(error))};
        const FT_Glyph_Metrics& metrics = face()->glyph->metrics;
        const PixelBox box{floorPixels(metrics.horiBearingX), floorPixels(metrics.horiBearingX) + ceilPixels(metrics.width),
                           floorPixels(metrics.horiBearingY) - ceilPixels(metrics.height),
                           floorPixels(metrics.horiBearingY)};
        if (box.tooLargeToReadWhole())
            return Refusal{Reason::words("its bitmap of %1 is larger than the import reads (%2 a side)", box.describe(),
                                         MaxWholeGlyphSide)};
        long long advance = (metrics.horiAdvance + 32) >> 6;
        if (advance == 0 || advance >= BdfClampedAdvance) {
            const auto& given = sourceAdvances();
            if (const auto line = given.find(character); line != given.end())
                advance = line->second;
        }

        if (const FT_Error error = FT_Load_Glyph(face(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
            return Refusal{Reason::words("FreeType cannot render it: %1", freeTypeReason(error))};
        const FT_GlyphSlot slot = face()->glyph;
        auto copied = copyBitmap(slot->bitmap, slot->bitmap_left, ascent_ - slot->bitmap_top);
        if (!copied)
            return Refusal{copied.error().reason};
        SourceGlyph glyph = std::move(*copied);
        glyph.Advance = long(std::clamp<long long>(advance, -0x7FFFFFFFLL, 0x7FFFFFFFLL));
        return glyph;
    }

    // An outline's box comes from its control points, before anything is rendered. Cropped, it is
    // rendered only where it meets the cell and a margin around it; otherwise whole, if it is of a
    // size a glyph can be.
    std::variant<SourceGlyph, Refusal> outlineGlyph(FT_UInt index, const GlyphCell& cell)
    {
        if (const FT_Error error = FT_Load_Glyph(face(), index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO))
            return Refusal{Reason::words("FreeType cannot read it: %1", freeTypeReason(error))};
        const FT_GlyphSlot slot = face()->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            return Refusal{Reason::words("it is not an outline")};
        FT_BBox control{};
        FT_Outline_Get_CBox(&slot->outline, &control);
        const PixelBox box{floorPixels(control.xMin), ceilPixels(control.xMax), floorPixels(control.yMin),
                           ceilPixels(control.yMax)};
        PixelBox window = box;
        if (cell.Crop) {
            const PixelBox nearCell{-CropMargin, GlyphColumns + CropMargin, ascent_ - cell.Height - CropMargin,
                                    ascent_ + CropMargin};
            window = intersection(box, nearCell);
        } else if (box.tooLargeToReadWhole()) {
            return Refusal{Reason::words("its outline of %1 reaches far outside the cell", box.describe()), true};
        }

        SourceGlyph glyph;
        glyph.Advance = long((slot->advance.x + 32) >> 6);
        glyph.Left = window.Left;
        glyph.Top = ascent_ - window.Top;
        if (window.width() == 0 || window.height() == 0)
            return glyph;
        std::vector<unsigned char> pixels(std::size_t((window.width() + 7) / 8) * std::size_t(window.height()));
        FT_Bitmap target{};
        target.width = unsigned(window.width());
        target.rows = unsigned(window.height());
        target.pitch = (window.width() + 7) / 8;
        target.buffer = pixels.data();
        target.num_grays = 2;
        target.pixel_mode = FT_PIXEL_MODE_MONO;
        FT_Outline_Translate(&slot->outline, -FT_Pos(window.Left) * 64, -FT_Pos(window.Bottom) * 64);
        if (const FT_Error error = FT_Outline_Get_Bitmap(library_.get(), &slot->outline, &target))
            return Refusal{Reason::words("FreeType cannot render it: %1", freeTypeReason(error))};
        auto copied = copyBitmap(target, window.Left, ascent_ - window.Top);
        if (!copied)
            return Refusal{copied.error().reason};
        copied->Advance = glyph.Advance;
        return std::move(*copied);
    }

    FT_Face face() const { return face_.get(); }

    // None for a character that the font's codes do not hold.
    std::optional<FT_ULong> codeOf(char32_t character) const
    {
        if (!codes_)
            return FT_ULong(character);
        const auto found = codes_->find(character);
        if (found == codes_->end())
            return std::nullopt;
        return found->second;
    }

    // FreeType's BDF driver gives 0 for a negative DWIDTH and 65535 for a large one: only then is
    // the source's own line read, once, so a sound font is not read a second time.
    const std::map<unsigned long, long long>& sourceAdvances()
    {
        if (!sourceAdvances_)
            sourceAdvances_ = bdfCharacters_.empty()
                ? std::map<unsigned long, long long>{}
                : bdfAdvances(std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()), bdfCharacters_);
        return *sourceAdvances_;
    }

    std::vector<std::uint8_t> copy_;
    std::span<const std::uint8_t> bytes_;
    FreeTypeLibrary library_;
    Face face_;
    int ascent_ = 0;
    std::set<unsigned long> bdfCharacters_;
    std::optional<std::map<unsigned long, long long>> sourceAdvances_;
    std::optional<std::map<char32_t, FT_ULong>> codes_;
};

} // namespace

Result<std::unique_ptr<SourceReader>> readFreeTypeSource(std::span<const std::uint8_t> bytes, const SourceOptions& options,
                                                         SourceBytes kept)
{
    std::vector<std::uint8_t> copy;
    if (kept == SourceBytes::Copied) {
        copy.assign(bytes.begin(), bytes.end());
        bytes = copy;
    }
    auto library = FreeTypeLibrary::start();
    if (!library)
        return std::unexpected(library.error());
    auto opened = openSourceFace(*library, bytes, options);
    if (!opened)
        return std::unexpected(opened.error());
    Face face = std::move(*opened);
    if (auto chosen = chooseSize(face.get(), options.PixelSize); !chosen)
        return std::unexpected(chosen.error());
    if (auto chosen = chooseCharacterMap(face.get()); !chosen)
        return std::unexpected(chosen.error());
    std::optional<std::map<char32_t, FT_ULong>> codes;
    if (windowsFaceFacts(face.get()) || options.CodePage) {
        auto read = windowsFaceCodes(face.get(), options.CodePage);
        if (!read)
            return std::unexpected(read.error());
        codes = std::move(*read);
    }

    SourceFacts facts;
    const int fontAscent = ceilPixels(face->size->metrics.ascender);
    const int ascent = options.Baseline.value_or(fontAscent);
    const int descent = ceilPixels(-face->size->metrics.descender);
    facts.Height = ascent + descent;
    facts.Ascent = ascent;
    facts.Descent = descent;
    facts.Scalable = FT_IS_SCALABLE(face.get());
    facts.HeightDetail = options.Baseline ? Reason::words("baseline %1 + descent %2", ascent, descent)
                                          : Reason::words("ascent %1 + descent %2", ascent, descent);

    std::set<unsigned long> bdfCharacters;
    if (detectFileKind(bytes) == FileKind::Bdf) {
        for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
            bdfCharacters.insert(options.Map.character(code));
    }
    return std::make_unique<FreeTypeReader>(std::move(facts), std::move(copy), bytes, std::move(*library), std::move(face),
                                            ascent, std::move(bdfCharacters), std::move(codes));
}
