#pragma once

#include "ExportOutput.h"
#include "PngImage.h"
#include "TextLayout.h"
#include "FontDocument.h"
#include "Result.h"

#include <optional>
#include <string>
#include <string_view>

struct RenderOptions {
    // The font has no glyph for the space: it advances by this many pixels.
    int Space = 4;
    int Scale = 1;
    // Without one, only the characters 32 to 126 can be set.
    std::optional<CharacterMap> Map;
};

// Why a text cannot be set: empty, not UTF-8, or (without a map) a character outside 32 to 126,
// named with its position, counted in characters from 1. Fine when it can.
Result<void> textProblem(std::string_view text, const std::optional<CharacterMap>& map = std::nullopt);

// UTF-8 text laid out by layOutText, lit pixels black on white and missing characters' boxes
// grey, every pixel scale x scale. Refused: a text with a problem, a font of height 0, a space
// below 0 or above 255, a scale outside 1 to 32, and a picture too large to make
// (pictureSizeProblem), before it is allocated.
Result<GrayImage> textPicture(const FontDocument& font, std::string_view text, const RenderOptions& options);

// The same as a PNG.
ExportOutput renderText(const FontDocument& font, std::string_view text, const RenderOptions& options);
