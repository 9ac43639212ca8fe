#include "convert/TextRender.h"

#include "convert/PngSheet.h"
#include "convert/Unicode.h"

namespace {

constexpr char32_t Space = U' ';
constexpr char32_t LastCode = FirstCode + GlyphCount - 1;

std::variant<std::u32string, std::string> characters(std::string_view text, const std::optional<CharacterMap>& map)
{
    std::u32string out;
    while (!text.empty()) {
        const auto decoded = decodeUtf8(text);
        const std::string position = "character " + std::to_string(out.size() + 1);
        if (!decoded)
            return position + " is not valid UTF-8";
        if (!map && decoded->Character != Space && (decoded->Character < FirstCode || decoded->Character > LastCode))
            return position + " (" + describeCharacter(decoded->Character) + ") is outside 32 to 126";
        out.push_back(decoded->Character);
        text.remove_prefix(decoded->Length);
    }
    return out;
}

} // namespace

std::optional<std::string> textProblem(std::string_view text, const std::optional<CharacterMap>& map)
{
    if (text.empty())
        return std::string("the text is empty");
    auto decoded = characters(text, map);
    if (auto* error = std::get_if<std::string>(&decoded))
        return *error;
    return std::nullopt;
}

std::variant<GrayImage, std::string> textPicture(const FontDocument& font, std::string_view text, const RenderOptions& options)
{
    if (auto problem = textProblem(text, options.Map))
        return *problem;
    if (font.FontHeight() == 0)
        return std::string("has height 0: there is nothing to draw");
    if (options.Space < 0 || options.Space > 255)
        return "a space of " + std::to_string(options.Space) + " is not from 0 to 255";
    if (options.Scale < 1 || options.Scale > MaxSheetScale)
        return "a scale of " + std::to_string(options.Scale) + " is not from 1 to 32";
    const auto chars = std::get<std::u32string>(characters(text, options.Map));
    const TextLayout layout = layOutText(font, chars, {options.Space, options.Map});
    if (auto problem = pictureSizeProblem(layout.Width * options.Scale, std::int64_t(layout.Height) * options.Scale))
        return *problem;
    auto line = drawText(font, layout);
    if (auto* error = std::get_if<std::string>(&line))
        return *error;
    return scaledImage(std::get<GrayImage>(line), options.Scale);
}

ExportOutput renderText(const FontDocument& font, std::string_view text, const RenderOptions& options)
{
    ExportOutput output;
    auto image = textPicture(font, text, options);
    if (auto* error = std::get_if<std::string>(&image)) {
        output.Error = *error;
        return output;
    }
    auto png = encodePng(std::get<GrayImage>(image));
    if (auto* error = std::get_if<std::string>(&png))
        output.Error = *error;
    else
        output.Bytes = std::move(std::get<std::vector<std::uint8_t>>(png));
    return output;
}
