#pragma once

#include "convert/ExportOutput.h"
#include "convert/PngImage.h"
#include "font/FontDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct RenderOptions {
    // The font has no glyph for the space: it advances by this many pixels.
    int Space = 4;
    int Scale = 1;
};

// Why a text cannot be set with a font of the game: empty, not UTF-8, or a character outside
// 32 to 126 (named with its position, counted in characters from 1). None when it can.
std::optional<std::string> textProblem(std::string_view text);

// UTF-8 text set as the game sets it: from the left edge, each glyph drawn with its top row at
// the top of the line and the pen moved on by its width. The picture is the font's height high
// and as wide as the pen's last position or the rightmost lit pixel, whichever is further.
// Refused: a text with a problem, a font of height 0, a space below 0 or above 255, a scale outside 1 to 32.
std::variant<GrayImage, std::string> layoutText(const FontDocument& font, std::string_view text, const RenderOptions& options);

// The same as a PNG.
ExportOutput renderText(const FontDocument& font, std::string_view text, const RenderOptions& options);
