/*
 * Converts a glyph piece to clipboard data and back. Copying puts the glyph's own form, a
 * black-on-white image and a text picture into one QMimeData; pasting tries the image first and
 * turns to the text only when there is no usable image. Both readers cut their input to
 * GlyphRowSlots by GlyphColumns before they set a cell.
 */
#include "app/PieceClipboard.h"

#include <QColor>
#include <QImage>
#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace {

void light(GlyphPiece& piece, int row, int col)
{
    piece.pixels.Rows[std::size_t(row)] |= columnMask(col);
}

QImage imageForm(const GlyphPiece& piece)
{
    // A QImage with a zero side would be null, so an empty side is widened to one white pixel.
    QImage image(std::max(piece.cols, 1), std::max(piece.rows, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int row = 0; row < piece.rows; ++row)
        for (int col = 0; col < piece.cols; ++col)
            if (piece.pixels.pixel(row, col))
                image.setPixel(col, row, qRgb(0, 0, 0));
    return image;
}

QString textForm(const GlyphPiece& piece)
{
    QStringList lines;
    for (int row = 0; row < piece.rows; ++row) {
        QString line;
        for (int col = 0; col < piece.cols; ++col)
            line += piece.pixels.pixel(row, col) ? QLatin1Char('#') : QLatin1Char('.');
        lines << line;
    }
    // Two rows of three cells may read "#.#" and ".#."; fromText drops the empty line that the
    // closing line break leaves.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

GlyphPiece fromImage(const QImage& image)
{
    GlyphPiece piece;
    piece.rows = std::min(image.height(), GlyphRowSlots);
    piece.cols = std::min(image.width(), GlyphColumns);
    for (int row = 0; row < piece.rows; ++row)
        for (int col = 0; col < piece.cols; ++col) {
            const QColor colour = image.pixelColor(col, row);
            // As a pasted glyph: darker than mid-grey is ink, a transparent pixel is paper.
            if (colour.alpha() >= 128 && colour.lightness() < 128)
                light(piece, row, col);
        }
    return piece;
}

std::optional<GlyphPiece> fromText(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only blank lines at the end are dropped. One between other lines stays and counts as a row
    // without ink.
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    GlyphPiece piece;
    piece.rows = std::min<int>(int(lines.size()), GlyphRowSlots);
    for (int row = 0; row < piece.rows; ++row) {
        // Trimming also takes off the carriage return of Windows line ends.
        const QString line = lines[row].trimmed();
        // Any other text is not a picture of cells: pasting it must not clear them.
        if (!std::all_of(line.begin(), line.end(), [](QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('.'); }))
            return std::nullopt;
        // The longest line sets the width: "##" above "#" gives two rows and two columns, and the
        // short line lights only its first cell.
        piece.cols = std::max(piece.cols, std::min<int>(int(line.size()), GlyphColumns));
        for (int col = 0; col < std::min<int>(int(line.size()), GlyphColumns); ++col)
            if (line[col] == QLatin1Char('#'))
                light(piece, row, col);
    }
    // Still zero when the rows that were kept are all blank and the first cells come after
    // GlyphRowSlots lines.
    if (piece.cols == 0)
        return std::nullopt;
    return piece;
}

} // namespace

QMimeData* pieceMimeData(const GlyphPiece& piece)
{
    GlyphRecord glyph = piece.pixels;
    // The width is set on a copy, so the caller's piece stays as it was; the row count goes to
    // glyphMimeData separately.
    glyph.Width = std::uint8_t(piece.cols);
    QMimeData* data = glyphMimeData(glyph, piece.rows);
    data->setImageData(imageForm(piece));
    data->setText(textForm(piece));
    return data;
}

std::optional<GlyphPiece> pieceFromMimeData(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull())
            return fromImage(image);
    }
    if (data->hasText())
        return fromText(data->text());
    return std::nullopt;
}
