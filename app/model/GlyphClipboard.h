#pragma once

#include "FontDocument.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

class QImage;
class QMimeData;

// Our own clipboard form of a glyph: the width and all 16 rows, nothing lost.
inline const QString GlyphMimeType = QStringLiteral("application/x-dravik-glyph");
// Several glyphs in our own form, one after the other, in the order they were copied.
inline const QString GlyphsMimeType = QStringLiteral("application/x-dravik-glyphs");

// The top left rows x cols cells of a glyph on the clipboard in three forms: our own (the whole
// glyph), a PNG of the cells (black on white) and text of them, a line of LitMark and OffMark a row.
QMimeData* cellsMimeData(const GlyphRecord& glyph, int rows, int cols);

// glyph with its rows lit where the image's top left pixels, at most rows x 16, are ink: darker
// than mid-grey and not transparent. The rest of its rows are clear.
GlyphRecord inkOf(const QImage& image, GlyphRecord glyph, int rows);

// A glyph on the clipboard in three forms: our own, a PNG of 16 x height pixels (black on
// white) for image editors, and text of '#' and '.' lines.
QMimeData* glyphMimeData(const GlyphRecord& glyph, int height);

// The glyph that pasting the clipboard onto current gives: from the first usable form, our own
// (rows and width), an image or text (rows only, cropped to 16 x height). None when nothing is usable.
std::optional<GlyphRecord> glyphFromMimeData(const QMimeData* data, const GlyphRecord& current, int height);

// Pastes the clipboard onto one glyph of the font, as glyphFromMimeData reads it; true when the glyph changed.
bool pasteMimeData(FontDocument& font, int glyph, const QMimeData* data);

// Several glyphs on the clipboard: the first in every form glyphMimeData gives, for other windows
// and programs, and all of them in our own form of several. glyphs must not be empty.
QMimeData* glyphsMimeData(std::span<const GlyphRecord> glyphs, int height);

// The glyphs of our own form of several; empty when the clipboard holds none that is usable.
std::vector<GlyphRecord> glyphsFromMimeData(const QMimeData* data);
