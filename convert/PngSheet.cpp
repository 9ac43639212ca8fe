/*
 * Writes a font as a PNG chart of its glyphs and reads such a chart back. Both directions find a
 * glyph's cell through cellX and cellY, so the layout cannot differ between them. The scale is
 * stored nowhere in the picture: reading derives it from the width, and then the font's height
 * from the picture's height.
 */
#include "PngSheet.h"

#include "PngImage.h"

namespace {

constexpr int FirstSheetCode = 32;
constexpr int SheetWidthAtScaleOne = SheetColumns * GlyphColumns;
constexpr std::uint8_t Ink = 0;
constexpr std::uint8_t MidGrey = 128;

int cellX(int code)
{
    return (code % SheetColumns) * GlyphColumns;
}

int cellY(int code, int height)
{
    // Code 65 is in chart row 4, less the 2 rows of codes below 32 that the sheet leaves out: at
    // height 16 its cell starts at y = 32, and cellX puts it at x = 16.
    return (code / SheetColumns - FirstSheetCode / SheetColumns) * height;
}

Result<void> checkSheetSize(int width, int height)
{
    // A width of 0 would pass the remainder test and give scale 0, a division by zero below. For
    // 512 x 192 the scale is 2, and 192 / 12 gives a font height of 16.
    if (width > 0 && height > 0 && width % SheetWidthAtScaleOne == 0) {
        const int scale = width / SheetWidthAtScaleOne;
        if (height % (SheetRows * scale) == 0 && height / (SheetRows * scale) <= MaxFontHeight)
            return {};
    }
    return failure(Reason::words("is %1 x %2 pixels; a sheet at scale N of a font of height H (1 to 16) is 256 N "
                                 "pixels wide and 6 H N high (256 x 96 for height 16 at scale 1)", width, height));
}

// The width a glyph drawn from its origin wants: its rightmost lit column, plus one blank one.
std::optional<long> inkWidth(const SourceGlyph& glyph)
{
    // Columns are searched from the right, so the first lit pixel found settles the width: ink
    // ending in column 7 gives 9.
    for (int col = glyph.Columns - 1; col >= 0; --col) {
        for (int row = 0; row < glyph.Rows; ++row) {
            if (glyph.lit(row, col))
                return col + 2;
        }
    }
    return 0;
}

} // namespace

ExportOutput exportPngSheet(const FontDocument& font, int scale)
{
    const int height = std::min<int>(font.FontHeight(), MaxFontHeight);
    if (height == 0)
        return failure(Reason::words("has height 0: a sheet needs at least one row"));
    if (scale < 1 || scale > MaxSheetScale)
        return failure(Reason::words("a scale of %1 is not from 1 to 32", scale));
    // Drawn at scale 1 and enlarged once at the end. The largest sheet, 8192 x 3072 at scale 32,
    // stays within MaxPicturePixels.
    GrayImage sheet = whiteImage(SheetWidthAtScaleOne, SheetRows * height);
    for (int i = 0; i < GlyphCount; ++i) {
        const int code = FirstCode + i;
        for (int row = 0; row < height; ++row) {
            for (int col = 0; col < GlyphColumns; ++col) {
                if (font.pixel(i, row, col))
                    sheet.set(cellX(code) + col, cellY(code, height) + row, Ink);
            }
        }
    }
    return encodePng(scaledImage(std::move(sheet), scale));
}

Result<std::unique_ptr<SourceReader>> readSheetGlyphs(std::span<const std::uint8_t> bytes)
{
    auto decoded = decodePng(bytes, checkSheetSize);
    if (!decoded)
        return std::unexpected(decoded.error());
    const GrayImage& image = *decoded;
    // Both divisions are exact and the scale is at least 1, because checkSheetSize has already
    // accepted the size inside decodePng.
    const int scale = image.Width / SheetWidthAtScaleOne;
    const int height = image.Height / (SheetRows * scale);

    SourceFacts facts;
    facts.Height = height;
    facts.AdvancesFromInk = true;
    std::array<SourceGlyph, GlyphCount> glyphs;
    for (int i = 0; i < GlyphCount; ++i) {
        const int code = FirstCode + i;
        SourceGlyph& glyph = glyphs[std::size_t(i)];
        glyph.Columns = GlyphColumns;
        glyph.Rows = height;
        glyph.Lit.resize(std::size_t(height) * GlyphColumns);
        // Each pixel of the font is read at the middle of its block, away from any blurred edge.
        for (int row = 0; row < height; ++row) {
            for (int col = 0; col < GlyphColumns; ++col) {
                // At scale 4 the first column covers x 0 to 3 and is read at 2; at scale 1 the
                // offset is 0, the pixel itself.
                const int x = (cellX(code) + col) * scale + scale / 2;
                const int y = (cellY(code, height) + row) * scale + scale / 2;
                glyph.Lit[std::size_t(row) * GlyphColumns + std::size_t(col)] = image.at(x, y) < MidGrey;
            }
        }
        // Measured from the pixels, so it has to follow the loop that fills Lit.
        glyph.Advance = inkWidth(glyph);
    }
    return std::make_unique<ReadyGlyphs>(std::move(facts), std::move(glyphs));
}
