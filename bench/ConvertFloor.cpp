// The floor of the companion's conversions as whole processes: the same libraries doing only the
// work, with none of the checks, messages or options. Each output is replaced as safely as the
// companion replaces it (a new file written, flushed to the disk and renamed over the old), which
// no command may do with less.
//   convert_floor render FONT TEXT OUT.png   the text set glyph after glyph, written by libpng once
//   convert_floor sheet FONT SCALE OUT.png   every glyph in its cell of the sheet, libpng once
//   convert_floor bdf FONT OUT.bdf           the BDF text printed straight into the file
//   convert_floor import SOURCE SIZE OUT.DAT FreeType opening the source and rendering the 94 glyphs
// The first three write the same bytes as the companion, which its comparison checks.

#include "FontFormat.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// 16 columns by 6 rows make 96 cells, for the codes 32 to 127 in order.
constexpr int SheetColumns = 16;
constexpr int SheetRows = 6;
constexpr int FirstSheetCode = 32;

// Being noreturn, it lets callers go on after a failed check without a branch of their own, as
// readGameFont does before it takes the font out of the result.
[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "convert_floor: %s\n", why.c_str());
    std::exit(1);
}

FontDocument readGameFont(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto font = readFont(bytes);
    if (!font)
        fail(std::string(path) + ": not a font");
    return std::move(*font);
}

// A new file beside the output, written by write, flushed and renamed over the output.
template <typename Write>
void replaceFile(const std::string& path, Write&& write)
{
    // It lies in the output's own folder because rename cannot move a file from one file system to
    // another.
    const std::string temporary = path + ".floor-new";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        fail(temporary + ": cannot be written");
    write(file);
    // The order matters: fflush hands stdio's buffer to the system, and only then can fsync put
    // all of it on the disk. A failure here ends the program before the rename, so an earlier
    // output stays as it was.
    if (std::fflush(file) != 0 || fsync(fileno(file)) != 0 || std::fclose(file) != 0)
        fail(temporary + ": cannot be written");
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        fail(path + ": cannot be replaced");
    // The rename is an entry in the folder, so the folder is flushed too. "out/a.png" gives
    // "out/", a bare "a.png" gives ".".
    const std::string folder = path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/') + 1);
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    fsync(directory);
    close(directory);
}

void writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels)
{
    replaceFile(path, [&](FILE* file) {
        png_image image;
        // libpng's simplified interface wants the structure zeroed and its version set before
        // anything else.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(width);
        image.height = png_uint_32(height);
        image.format = PNG_FORMAT_GRAY;
        // The second 0 is the row stride, which tells libpng that rows follow each other without
        // padding; pixels must therefore hold exactly width times height bytes.
        if (!png_image_write_to_stdio(&image, file, 0, pixels.data(), 0, nullptr))
            fail(path + ": " + image.message);
    });
}

// Two passes over the text: the first finds each glyph's origin and the width of the image, the
// second draws into a buffer of that size.
int render(const char* fontPath, const std::string& text, const std::string& out)
{
    const FontDocument font = readGameFont(fontPath);
    const int height = std::min<int>(font.FontHeight(), 16);
    // Width starts at 1 so that an empty text still gives an image one column wide.
    long pen = 0, width = 1;
    std::vector<long> origins;
    for (const unsigned char c : text) {
        const GlyphRecord& glyph = font.glyph(c - FirstCode);
        // Stays -1 for a glyph without pixels, so pen + ink + 1 is then just the pen and adds no
        // width.
        int ink = -1;
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < GlyphColumns; ++col)
                if (glyph.pixel(row, col))
                    ink = std::max(ink, col);
        origins.push_back(pen);
        // Ink may reach past the advance: a single glyph of width 5 with a pixel in column 7 needs
        // 8 columns, not 5.
        width = std::max({width, pen + ink + 1, pen + glyph.Width});
        pen += glyph.Width;
    }
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height), 255);
    // Only black is ever written, so where a glyph reaches into its neighbour the ink of both
    // remains.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const GlyphRecord& glyph = font.glyph(static_cast<unsigned char>(text[i]) - FirstCode);
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < GlyphColumns; ++col)
                if (glyph.pixel(row, col))
                    pixels[std::size_t(row) * std::size_t(width) + std::size_t(origins[i] + col)] = 0;
    }
    writePng(out, int(width), height, pixels);
    return 0;
}

int sheet(const char* fontPath, int scale, const std::string& out)
{
    const FontDocument font = readGameFont(fontPath);
    const int height = std::min<int>(font.FontHeight(), 16);
    const int width = SheetColumns * GlyphColumns * scale;
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(SheetRows * height * scale), 255);
    for (int i = 0; i < GlyphCount; ++i) {
        const int code = FirstCode + i;
        // Code 65 falls in column 1 and, as 65 / 16 - 32 / 16 = 4 - 2, in row 2. Both x and y are
        // in unscaled pixels.
        const int x = (code % SheetColumns) * GlyphColumns, y = (code / SheetColumns - FirstSheetCode / SheetColumns) * height;
        // Walks the enlarged cell and divides back: at scale 3, output rows 3 to 5 all read row 1
        // of the glyph.
        for (int row = 0; row < height * scale; ++row)
            for (int col = 0; col < GlyphColumns * scale; ++col)
                if (font.pixel(i, row / scale, col / scale))
                    pixels[std::size_t(y * scale + row) * std::size_t(width) + std::size_t(x * scale + col)] = 0;
    }
    writePng(out, width, SheetRows * height * scale, pixels);
    return 0;
}

int bdf(const char* fontPath, const std::string& out)
{
    const FontDocument font = readGameFont(fontPath);
    const int height = std::min<int>(font.FontHeight(), 16);
    long widths = 0;
    for (const GlyphRecord& glyph : font.FontTable())
        widths += glyph.Width;
    // The family is the file's name without its extension, in letters, digits and spaces.
    std::string family;
    // Hyphens separate the fields of the FONT name, so one left in the family would shift those
    // after it: "my-font" becomes "myfont". The cast keeps isalnum defined for bytes above 127.
    for (const char c : std::filesystem::path(fontPath).stem().string())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ')
            family += c;
    replaceFile(out, [&](FILE* file) {
        // The average width is given in tenths of a pixel: widths adding up to 752 over 94 glyphs
        // give 80.
        std::fprintf(file, "STARTFONT 2.1\nFONT -Dravik-%s-Medium-R-Normal--%d-%d-75-75-P-%ld-ISO10646-1\n",
                     family.empty() ? "Game" : family.c_str(), height, height * 10, std::lround(double(widths) * 10.0 / GlyphCount));
        std::fprintf(file, "SIZE %d 75 75\nFONTBOUNDINGBOX 16 %d 0 0\nSTARTPROPERTIES 5\nPIXEL_SIZE %d\n", height, height, height);
        std::fprintf(file, "FONT_ASCENT %d\nFONT_DESCENT 0\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n", height);
        std::fprintf(file, "ENDPROPERTIES\nCHARS %d\n", GlyphCount);
        for (int i = 0; i < GlyphCount; ++i) {
            const GlyphRecord& glyph = font.glyph(i);
            // SWIDTH is in thousandths of the point size, at 72 points and 75 pixels to the inch:
            // width 8 at height 16 gives 8 * 72000 / 1200 = 480.
            std::fprintf(file, "STARTCHAR uni%04X\nENCODING %d\nSWIDTH %ld 0\nDWIDTH %d 0\nBBX 16 %d 0 0\nBITMAP\n", FirstCode + i,
                         FirstCode + i, std::lround(glyph.Width * 1000.0 * 72.0 / (double(height) * 75)), glyph.Width, height);
            // Four hexadecimal digits a row match the 16-pixel box; the highest bit is the
            // leftmost pixel.
            for (int row = 0; row < height; ++row)
                std::fprintf(file, "%04X\n", unsigned(glyph.Rows[std::size_t(row)] & 0xFFFFu));
            std::fprintf(file, "ENDCHAR\n");
        }
        std::fprintf(file, "ENDFONT\n");
    });
    return 0;
}

int import(const char* source, int size, const std::string& out)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, source, 0, &face))
        fail(std::string(source) + ": FreeType cannot open it");
    // A font of fixed bitmaps cannot be scaled, so its first size is taken and the size asked for
    // has no effect.
    if (FT_IS_SCALABLE(face) ? FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) : FT_Select_Size(face, 0))
        fail(std::string(source) + ": no size");
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    // FreeType's metrics are in 64ths of a pixel, and adding 63 before the shift rounds up: 750
    // gives 12. The descender is negative below the baseline, hence its sign is turned first: -150
    // gives 3, for a height of 15.
    const int ascent = int((face->size->metrics.ascender + 63) >> 6);
    const int height = std::min(16, ascent + int((-face->size->metrics.descender + 63) >> 6));
    FontDocument font;
    font.setHeight(std::uint8_t(height));
    for (int i = 0; i < GlyphCount; ++i) {
        // A character that fails to load is passed over, and its glyph stays as the new document
        // had it.
        if (FT_Load_Char(face, FT_ULong(FirstCode + i), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
            continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // The mono target packs eight pixels to a byte, leftmost in the top bit: column 10 is mask
        // 0x20 of byte 1. Rows are pitch bytes apart, which can be more than the width needs.
        for (int row = 0; row < int(bitmap.rows); ++row)
            for (int col = 0; col < int(bitmap.width); ++col)
                if (bitmap.buffer[row * bitmap.pitch + col / 8] & (0x80 >> (col % 8))) {
                    // bitmap_top counts upwards from the baseline, rows of the cell downwards from
                    // its top: with an ascent of 12 and a top of 9, the bitmap starts in row 3.
                    // Pixels outside the cell are dropped.
                    const int y = ascent - slot->bitmap_top + row, x = slot->bitmap_left + col;
                    if (y >= 0 && y < height && x >= 0 && x < GlyphColumns)
                        font.setPixel(i, y, x, true);
                }
        // The advance is rounded to the nearest pixel, 455 giving 7, and clamped to what the byte
        // can hold.
        font.setWidth(i, std::uint8_t(std::clamp<long>((slot->advance.x + 32) >> 6, 0, 255)));
    }
    const std::vector<std::uint8_t> bytes = writeFont(font);
    replaceFile(out, [&](FILE* file) { std::fwrite(bytes.data(), 1, bytes.size(), file); });
    // The face goes first, since closing the library also frees the faces still open in it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}

} // namespace

// A mode counts only with its exact number of arguments; anything else prints the usage and
// returns 2, while failures in the work itself exit with 1 through fail.
int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "render" && argc == 5)
        return render(argv[2], argv[3], argv[4]);
    if (mode == "sheet" && argc == 5)
        return sheet(argv[2], std::atoi(argv[3]), argv[4]);
    if (mode == "bdf" && argc == 4)
        return bdf(argv[2], argv[3]);
    if (mode == "import" && argc == 5)
        return import(argv[2], std::atoi(argv[3]), argv[4]);
    std::fprintf(stderr, "usage: convert_floor render FONT TEXT OUT | sheet FONT SCALE OUT | bdf FONT OUT | import SOURCE SIZE OUT\n");
    return 2;
}
