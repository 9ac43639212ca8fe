#pragma once

#include "SourceGlyphs.h"

#include <cstdint>
#include <memory>
#include <span>

// A BDF, PCF (gzip-compressed too), TrueType, OpenType or Windows (.fon, .fnt) font, read
// through FreeType: the face SourceFaces.h chooses, the strike nearest options.PixelSize of a
// bitmap font, or a scalable font rendered in monochrome at that size. Slots take their
// characters from options.Map, a Windows font's through the code page of its charset.
// Placement: the top row of the cell is the font's ascent line (or options.Baseline rows above
// the baseline), column 0 the origin. Each glyph's box is read before the glyph is rendered:
// one too large to be placed is refused by it, and a cropped outline is rendered only where it
// can land. Fails when FreeType cannot read the font at all.
// FreeType reads the font from its bytes as glyphs are asked for: the reader keeps a copy of them,
// or with SourceBytes::Borrowed reads the caller's, which must then outlive it.
enum class SourceBytes { Copied, Borrowed };
Result<std::unique_ptr<SourceReader>> readFreeTypeSource(std::span<const std::uint8_t> bytes, const SourceOptions& options,
                                                         SourceBytes kept = SourceBytes::Copied);
