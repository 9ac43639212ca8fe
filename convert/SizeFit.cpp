// The size and baseline at which a scalable font's glyphs fit the cell whole (FontImport.h).

#include "FontImport.h"

#include "SourceGlyphs.h"
#include "FontFormat.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The rows a glyph lights above the baseline, and from it down (the row under the baseline
// counting as the first), at the size it was read at.
struct RowsNeeded {
    int Above = 0;
    int Below = 0;
};

// How one glyph sits at one size: the rows it needs, or why no baseline mends it.
struct GlyphFit {
    RowsNeeded Rows;
    std::string Problem;
};

GlyphFit judge(const SourceGlyph& glyph, int ascent)
{
    GlyphFit fit;
    bool left = false;
    bool right = false;
    for (int r = 0; r < glyph.Rows; ++r) {
        for (int c = 0; c < glyph.Columns; ++c) {
            if (!glyph.lit(r, c))
                continue;
            const int fromBaseline = glyph.Top + r - ascent;
            fit.Rows.Above = std::max(fit.Rows.Above, -fromBaseline);
            fit.Rows.Below = std::max(fit.Rows.Below, fromBaseline + 1);
            left |= glyph.Left + c < 0;
            right |= glyph.Left + c >= GlyphColumns;
        }
    }
    std::vector<std::string> problems;
    if (left)
        problems.push_back("pixels left of its origin");
    if (right)
        problems.push_back("pixels beyond column 15");
    if (glyph.Advance && (*glyph.Advance < 0 || *glyph.Advance > 255))
        problems.push_back("an advance of " + std::to_string(*glyph.Advance));
    for (const std::string& problem : problems)
        fit.Problem += (fit.Problem.empty() ? "" : ", ") + problem;
    return fit;
}

// One size tried: the baselines that fit (Lowest to Highest), or the glyphs in the way.
struct SizeTrial {
    int Lowest = 1;    // the baseline the tallest glyph needs at least
    int Highest = 0;   // the baseline the deepest glyph allows at most
    int DeepestBelow = 0;
    std::vector<GlyphNote> InTheWay;
    int FontAscent = 0;
    int Descent = 0;
    bool fits() const { return InTheWay.empty() && Lowest <= Highest; }
};

} // namespace

Result<FittedSize> fitScalableSource(std::span<const std::uint8_t> bytes, const SourceOptions& options,
                                     const FontDocument& start, const PlacementOptions& placement)
{
    int height = MaxFontHeight;
    if (placement.Height)
        height = *placement.Height;
    else if (placement.IntoStart && start.FontHeight() > 0)
        height = start.FontHeight();
    if (height < 1 || height > MaxFontHeight)
        return failure("a height of " + std::to_string(height) + " is not from 1 to 16");

    // The glyph that kept the last size from fitting is tried first at the next: it is most
    // likely to be in the way again, and a size it rules out needs no other glyph read.
    int culprit = FirstCode;
    const auto trySize = [&](int size, bool everyGlyph) -> Result<SizeTrial> {
        SourceOptions at = options;
        at.PixelSize = size;
        at.Baseline.reset();
        auto source = readImportSource(bytes, at);
        if (!source)
            return std::unexpected(source.error());
        const SourceFacts& facts = source->reader_->facts();
        if (!facts.Scalable || !facts.Ascent || !facts.Descent)
            return failure("is not a scalable font, whose size could be chosen to fit");
        SizeTrial trial;
        trial.Highest = height;
        trial.FontAscent = *facts.Ascent;
        trial.Descent = *facts.Descent;
        std::vector<int> codes{culprit};
        for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
            if (code != culprit)
                codes.push_back(code);
        for (const int code : codes) {
            if (!placement.wantsCode(code))
                continue;
            const char32_t character = options.Map.character(code);
            GlyphReading reading = source->reader_->glyph(code, character, GlyphCell{height, false});
            if (const auto* note = std::get_if<GlyphNote>(&reading)) {
                if (note->Kind != GlyphNoteKind::Missing)
                    trial.InTheWay.push_back(*note);
            } else {
                const GlyphFit fit = judge(std::get<SourceGlyph>(reading), trial.FontAscent);
                if (!fit.Problem.empty())
                    trial.InTheWay.push_back({code, character, GlyphNoteKind::Refused, fit.Problem, false});
                trial.Lowest = std::max(trial.Lowest, fit.Rows.Above);
                trial.Highest = std::min(trial.Highest, height - fit.Rows.Below);
                trial.DeepestBelow = std::max(trial.DeepestBelow, fit.Rows.Below);
                if (options.Baseline) {
                    trial.Lowest = std::max(trial.Lowest, *options.Baseline);
                    trial.Highest = std::min(trial.Highest, *options.Baseline);
                }
                if (trial.Lowest > trial.Highest && trial.InTheWay.empty())
                    trial.InTheWay.push_back({code, character, GlyphNoteKind::Refused,
                                              "with the glyphs before it, more rows than the height of "
                                                  + std::to_string(height) + (options.Baseline ? " at that baseline" : ""),
                                              false});
            }
            if (!trial.InTheWay.empty() && !everyGlyph) {
                culprit = trial.InTheWay.front().Code;
                break;
            }
        }
        return trial;
    };

    for (int size = options.PixelSize; size >= 1; --size) {
        const auto trial = trySize(size, size == 1);
        if (!trial)
            return std::unexpected(trial.error());
        if (!trial->fits()) {
            if (size > 1)
                continue;
            std::string named;
            for (const GlyphNote& note : trial->InTheWay)
                named += (named.empty() ? "" : "; ") + describeNote(note);
            return failure("fits at no size from " + std::to_string(options.PixelSize) + " down: at size 1, " + named);
        }
        FittedSize fitted;
        fitted.PixelSize = size;
        fitted.Baseline = std::clamp(trial->FontAscent, trial->Lowest, trial->Highest);
        fitted.Height = height;
        if (!placement.Height && !(placement.IntoStart && start.FontHeight() > 0))
            fitted.Height = std::max(fitted.Baseline + trial->DeepestBelow,
                                     std::min(MaxFontHeight, fitted.Baseline + trial->Descent));
        return fitted;
    }
    return failure("has no size to fit: the size is below 1");
}
