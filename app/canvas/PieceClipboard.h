#pragma once

#include "GlyphClipboard.h"
#include "GlyphPiece.h"

#include <optional>

class QMimeData;

// A piece of a glyph on the clipboard in the same three forms as a whole glyph, cut to the
// piece: our own (the piece's rows from the top left, its columns as the width), a PNG of its
// cells and '#'/'.' text of them.
QMimeData* pieceMimeData(const GlyphPiece& piece);

// The piece that the clipboard holds: from an image (its pixels, at most 16 x 16) or text (its
// lines of '#' and '.'). None when neither is there or usable.
std::optional<GlyphPiece> pieceFromMimeData(const QMimeData* data);
