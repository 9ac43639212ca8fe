/*
 * Turns UTF-8 text into a PNG of the line as the font sets it. textPicture checks the text and the
 * options, lays the line out, draws it at one pixel per font pixel and scales that up; renderText
 * encodes the result. textProblem runs the same decoding alone, so it accepts just the texts that
 * get past the first step of textPicture.
 */
#include "TextRender.h"

#include "PngSheet.h"
#include "Unicode.h"

namespace {

constexpr char32_t Space = U' ';

Result<std::u32string> characters(std::string_view text, const std::optional<CharacterMap>& map)
{
    if (text.empty())
        return failure("the text is empty");
    std::u32string out;
    while (!text.empty()) {
        const auto decoded = decodeUtf8(text);
        // Counted from 1 and in characters, not bytes.
        const std::string position = "character " + std::to_string(out.size() + 1);
        if (!decoded)
            return failure(position + " is not valid UTF-8");
        // With a map, no character is refused for lacking a glyph: the layout makes it an outlined
        // box.
        if (!map && decoded->Character != Space && !glyphShowing(decoded->Character, map))
            return failure(position + " (" + describeCharacter(decoded->Character) + ") is outside 32 to 126");
        out.push_back(decoded->Character);
        text.remove_prefix(decoded->Length);
    }
    return out;
}

} // namespace

Result<void> textProblem(std::string_view text, const std::optional<CharacterMap>& map)
{
    auto decoded = characters(text, map);
    if (!decoded)
        return std::unexpected(decoded.error());
    return {};
}

Result<GrayImage> textPicture(const FontDocument& font, std::string_view text, const RenderOptions& options)
{
    const auto chars = characters(text, options.Map);
    if (!chars)
        return std::unexpected(chars.error());
    if (font.FontHeight() == 0)
        return failure("has height 0: there is nothing to draw");
    if (options.Space < 0 || options.Space > 255)
        return failure("a space of " + std::to_string(options.Space) + " is not from 0 to 255");
    if (options.Scale < 1 || options.Scale > MaxSheetScale)
        return failure("a scale of " + std::to_string(options.Scale) + " is not from 1 to 32");
    const TextLayout layout = layOutText(font, *chars, {options.Space, options.Map});
    // Tested before anything is drawn, since drawText checks only the unscaled line: a width of
    // 100 at scale 32 has to pass as 3200.
    if (auto fits = pictureSizeProblem(layout.Width * options.Scale, std::int64_t(layout.Height) * options.Scale); !fits)
        return std::unexpected(fits.error());
    auto line = drawText(font, layout);
    if (!line)
        return std::unexpected(line.error());
    return scaledImage(std::move(*line), options.Scale);
}

ExportOutput renderText(const FontDocument& font, std::string_view text, const RenderOptions& options)
{
    auto image = textPicture(font, text, options);
    if (!image)
        return std::unexpected(image.error());
    return encodePng(*image);
}
