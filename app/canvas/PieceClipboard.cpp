/*
 * Converts between pieces of a glyph and clipboard data. Reading prefers an image and falls back
 * to text drawn with the two marks; either way, what exceeds 16 x 16 is cut at the right and the
 * bottom.
 */
#include "PieceClipboard.h"

#include "GlyphText.h"

#include <QImage>
#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace {

std::optional<GlyphPiece> fromText(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    GlyphPiece piece;
    piece.rows = std::min<int>(int(lines.size()), GlyphRowSlots);
    for (int row = 0; row < piece.rows; ++row) {
        // Trimming also removes the carriage return of Windows line ends. A blank line between
        // others passes the test and counts as an empty row.
        const QString line = lines[row].trimmed();
        // Any other text is not a picture of cells: pasting it must not clear them.
        if (!std::all_of(line.begin(), line.end(), [](QChar c) { return c == QLatin1Char(LitMark) || c == QLatin1Char(OffMark); }))
            return std::nullopt;
        // The widest line sets the width: lines of 5 and 20 marks give 16 columns, and the short
        // one stays unlit past its fifth.
        piece.cols = std::max(piece.cols, std::min<int>(int(line.size()), GlyphColumns));
        for (int col = 0; col < std::min<int>(int(line.size()), GlyphColumns); ++col)
            if (line[col] == QLatin1Char(LitMark))
                piece.pixels.setPixel(row, col, true);
    }
    // Reached when the first 16 lines are blank and the marks come only below them.
    if (piece.cols == 0)
        return std::nullopt;
    return piece;
}

} // namespace

QMimeData* pieceMimeData(const GlyphPiece& piece)
{
    GlyphRecord glyph = piece.pixels;
    // The record's width is set to the piece's columns, so that it does not describe the glyph the
    // piece came from.
    glyph.Width = std::uint8_t(piece.cols);
    return cellsMimeData(glyph, piece.rows, piece.cols);
}

std::optional<GlyphPiece> pieceFromMimeData(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull()) {
            GlyphPiece piece;
            piece.rows = std::min(image.height(), GlyphRowSlots);
            piece.cols = std::min(image.width(), GlyphColumns);
            piece.pixels = inkOf(image, {}, piece.rows);
            return piece;
        }
    }
    if (data->hasText())
        return fromText(data->text());
    return std::nullopt;
}
