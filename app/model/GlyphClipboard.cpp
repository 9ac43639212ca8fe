/*
 * Turns glyphs into clipboard data and clipboard data back into glyphs. Copying puts a lossless
 * binary form, an image and text side by side in one QMimeData; pasting tries them in that order
 * and takes the first that can be read. The readers start from a copy of the current glyph and
 * overwrite what their form carries, so an image or text leaves the width as it was. Several
 * glyphs travel as fixed-size binary records laid end to end, beside the ordinary forms of the
 * first one.
 */
#include "GlyphClipboard.h"

#include "FontFormat.h"
#include "GlyphText.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace {

// Width byte, then 16 rows as little-endian words, as in the font file.
constexpr int OwnFormSize = 1 + int(RowBytes) * GlyphRowSlots;

// Bounds a height so that it can serve as a row count: a negative one gives 0 rows, and one above
// MaxFontHeight gives MaxFontHeight.
int shownRows(int height)
{
    return std::clamp(height, 0, MaxFontHeight);
}

QByteArray ownForm(const GlyphRecord& glyph)
{
    QByteArray bytes;
    bytes.append(char(glyph.Width));
    for (const std::uint32_t row : glyph.Rows) {
        for (const std::uint8_t byte : rowBytes(row))
            bytes.append(char(byte));
    }
    return bytes;
}

std::optional<GlyphRecord> fromOwnForm(const QByteArray& bytes, GlyphRecord glyph)
{
    // The exact size is the only check of this form. Past it, row r lies at bytes 1 + 2r and 2 +
    // 2r, so row 15 ends at byte 32, the last of 33.
    if (bytes.size() != OwnFormSize)
        return std::nullopt;
    const auto byte = [&bytes](int i) { return std::uint8_t(bytes[i]); };
    glyph.Width = byte(0);
    for (int row = 0; row < GlyphRowSlots; ++row)
        glyph.Rows[std::size_t(row)] = rowFromBytes(byte(1 + 2 * row), byte(2 + 2 * row));
    return glyph;
}

QImage imageForm(const GlyphRecord& glyph, int rows, int cols)
{
    // At least one pixel each way, because QImage with a zero side is null; a glyph of no rows
    // becomes a blank white strip.
    QImage image(std::max(cols, 1), std::max(rows, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (glyph.pixel(row, col))
                image.setPixel(col, row, qRgb(0, 0, 0));
    return image;
}

QString textForm(const GlyphRecord& glyph, int rows, int cols)
{
    QStringList lines;
    for (int row = 0; row < rows; ++row)
        lines << QString::fromLatin1(rowText(glyph, row)).left(cols);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

GlyphRecord fromText(const QString& text, GlyphRecord glyph, int height)
{
    // Cleared first, since the loops below only light pixels. Any character other than LitMark
    // counts as unlit, including a carriage return at a line's end, and short or missing lines
    // leave their cells clear.
    glyph.Rows.fill(0);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int row = 0; row < std::min<int>(shownRows(height), int(lines.size())); ++row) {
        const QString& line = lines[row];
        for (int col = 0; col < std::min<int>(GlyphColumns, int(line.size())); ++col)
            if (line[col] == QLatin1Char(LitMark))
                glyph.setPixel(row, col, true);
    }
    return glyph;
}

} // namespace

QMimeData* cellsMimeData(const GlyphRecord& glyph, int rows, int cols)
{
    auto* data = new QMimeData;
    // The binary form ignores rows and cols, so pasting a cropped copy back through it still
    // restores the whole glyph. The caller owns the returned object.
    data->setData(GlyphMimeType, ownForm(glyph));
    data->setImageData(imageForm(glyph, rows, cols));
    data->setText(textForm(glyph, rows, cols));
    return data;
}

GlyphRecord inkOf(const QImage& image, GlyphRecord glyph, int rows)
{
    glyph.Rows.fill(0);
    for (int row = 0; row < std::min(rows, image.height()); ++row)
        for (int col = 0; col < std::min(GlyphColumns, image.width()); ++col) {
            const QColor colour = image.pixelColor(col, row);
            // Darker than mid-grey is ink; a transparent pixel is paper whatever its colour.
            if (colour.alpha() >= 128 && colour.lightness() < 128)
                glyph.setPixel(row, col, true);
        }
    return glyph;
}

QMimeData* glyphMimeData(const GlyphRecord& glyph, int height)
{
    return cellsMimeData(glyph, shownRows(height), GlyphColumns);
}

std::optional<GlyphRecord> glyphFromMimeData(const QMimeData* data, const GlyphRecord& current, int height)
{
    if (!data)
        return std::nullopt;
    if (data->hasFormat(GlyphMimeType)) {
        // Data of the wrong length does not end the paste: control falls through to the image and
        // then to the text.
        if (const auto glyph = fromOwnForm(data->data(GlyphMimeType), current))
            return glyph;
    }
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull())
            return inkOf(image, current, shownRows(height));
    }
    if (data->hasText() && !data->text().isEmpty())
        return fromText(data->text(), current, height);
    return std::nullopt;
}

bool pasteMimeData(FontDocument& font, int glyph, const QMimeData* data)
{
    const std::optional<GlyphRecord> pasted = glyphFromMimeData(data, font.glyph(glyph), font.FontHeight());
    // setGlyph runs only when something usable was read, so a failed paste leaves the font
    // untouched.
    return pasted && font.setGlyph(glyph, *pasted);
}

QMimeData* glyphsMimeData(std::span<const GlyphRecord> glyphs, int height)
{
    QMimeData* data = glyphMimeData(glyphs.front(), height);
    QByteArray all;
    for (const GlyphRecord& glyph : glyphs)
        all.append(ownForm(glyph));
    data->setData(GlyphsMimeType, all);
    return data;
}

std::vector<GlyphRecord> glyphsFromMimeData(const QMimeData* data)
{
    if (!data || !data->hasFormat(GlyphsMimeType))
        return {};
    const QByteArray all = data->data(GlyphsMimeType);
    // A length that is no whole number of records is refused altogether: 99 bytes give three
    // glyphs, at offsets 0, 33 and 66, while 100 give none.
    if (all.isEmpty() || all.size() % OwnFormSize != 0)
        return {};
    std::vector<GlyphRecord> glyphs;
    // Each slice is exactly OwnFormSize long, so fromOwnForm returns a value and can be
    // dereferenced without a test.
    for (qsizetype at = 0; at < all.size(); at += OwnFormSize)
        glyphs.push_back(*fromOwnForm(all.mid(at, OwnFormSize), GlyphRecord{}));
    return glyphs;
}
