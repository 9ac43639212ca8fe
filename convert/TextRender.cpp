#include "convert/TextRender.h"

#include "convert/PngSheet.h"
#include "convert/Unicode.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint8_t Ink = 0;
constexpr char32_t Space = U' ';
constexpr char32_t LastCode = FirstCode + GlyphCount - 1;

std::variant<std::vector<char32_t>, std::string> characters(std::string_view text)
{
    std::vector<char32_t> out;
    while (!text.empty()) {
        const auto decoded = decodeUtf8(text);
        const std::string position = "character " + std::to_string(out.size() + 1);
        if (!decoded)
            return position + " is not valid UTF-8";
        if (decoded->Character != Space && (decoded->Character < FirstCode || decoded->Character > LastCode))
            return position + " (" + describeCharacter(decoded->Character) + ") is outside 32 to 126";
        out.push_back(decoded->Character);
        text.remove_prefix(decoded->Length);
    }
    return out;
}

int rightmostInk(const GlyphRecord& glyph, int height)
{
    int right = -1;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < GlyphColumns; ++col) {
            if (glyph.pixel(row, col))
                right = std::max(right, col);
        }
    }
    return right;
}

} // namespace

std::optional<std::string> textProblem(std::string_view text)
{
    if (text.empty())
        return std::string("the text is empty");
    auto decoded = characters(text);
    if (auto* error = std::get_if<std::string>(&decoded))
        return *error;
    return std::nullopt;
}

std::variant<GrayImage, std::string> layoutText(const FontDocument& font, std::string_view text, const RenderOptions& options)
{
    const int height = std::min<int>(font.FontHeight(), MaxFontHeight);
    if (auto problem = textProblem(text))
        return *problem;
    if (height == 0)
        return std::string("has height 0: there is nothing to draw");
    if (options.Space < 0 || options.Space > 255)
        return "a space of " + std::to_string(options.Space) + " is not from 0 to 255";
    if (options.Scale < 1 || options.Scale > MaxSheetScale)
        return "a scale of " + std::to_string(options.Scale) + " is not from 1 to 32";
    const auto chars = std::get<std::vector<char32_t>>(characters(text));

    // First where every glyph goes, then the picture that holds them all.
    std::vector<int> penX;
    int pen = 0;
    int width = 0;
    for (const char32_t c : chars) {
        penX.push_back(pen);
        if (c == Space) {
            pen += options.Space;
        } else {
            const GlyphRecord& glyph = font.glyph(int(c) - FirstCode);
            width = std::max(width, pen + rightmostInk(glyph, height) + 1);
            pen += glyph.Width;
        }
    }
    width = std::max({width, pen, 1});

    const int scale = options.Scale;
    GrayImage image = whiteImage(width * scale, height * scale);
    for (std::size_t k = 0; k < chars.size(); ++k) {
        if (chars[k] == Space)
            continue;
        const GlyphRecord& glyph = font.glyph(int(chars[k]) - FirstCode);
        for (int row = 0; row < height; ++row) {
            for (int col = 0; col < GlyphColumns; ++col) {
                if (!glyph.pixel(row, col))
                    continue;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx)
                        image.set((penX[k] + col) * scale + dx, row * scale + dy, Ink);
                }
            }
        }
    }
    return image;
}

ExportOutput renderText(const FontDocument& font, std::string_view text, const RenderOptions& options)
{
    ExportOutput output;
    auto image = layoutText(font, text, options);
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
