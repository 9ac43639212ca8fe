#include "CliFiles.h"
#include "CodeList.h"
#include "Commands.h"

#include "FontFormat.h"
#include "GlyphOperations.h"

#include <iostream>
#include <numeric>

namespace {

std::string glyphName(int glyph)
{
    const int code = FirstCode + glyph;
    return "glyph " + std::to_string(code) + " '" + char(code) + "'";
}

// The operation on one glyph, made on the working font itself. Only the operations that
// can refuse return a glyph, so a refusal leaves the font as it was.
Result<void> applyTo(FontDocument& font, int glyph, const EditOperation& operation)
{
    using Kind = EditOperation::Kind;
    const GlyphRecord& record = font.glyph(glyph);
    const auto store = [&](const Result<GlyphRecord>& result) -> Result<void> {
        if (!result)
            return std::unexpected(result.error());
        font.setGlyph(glyph, *result);
        return {};
    };
    switch (operation.What) {
    case Kind::AutoWidth:
        return store(autoWidthGlyph(record, operation.Amount));
    case Kind::Width:
        return store(glyphWithWidth(record, operation.Amount));
    case Kind::Bold:
        return store(boldGlyph(record));
    case Kind::Clear:
        font.clearGlyph(glyph);
        return {};
    case Kind::Invert:
        font.invertGlyph(glyph);
        return {};
    case Kind::Shift:
        return store(shiftedWithinCell(record, operation.Direction, operation.Amount, font.FontHeight()));
    case Kind::FlipHorizontally:
        font.flipGlyphHorizontally(glyph);
        return {};
    case Kind::FlipVertically:
        font.flipGlyphVertically(glyph);
        return {};
    case Kind::Copy:
        font.copyGlyph(operation.From - FirstCode, glyph);
        return {};
    case Kind::AlignLeft:
        return store(alignedLeftGlyph(record, operation.Amount, DefaultAutoWidthGap));
    case Kind::Monospace:
        break;
    }
    return {};
}

// The glyphs an operation acts on: a copy names its own, the others take --only's.
std::vector<int> targetsOf(const EditOperation& operation, const std::vector<int>& selected)
{
    if (operation.What == EditOperation::Kind::Copy)
        return {operation.To - FirstCode};
    return selected;
}

// An operation as it acts on each of its targets: --monospace is the width of the widest of
// them as they are when it comes.
EditOperation perGlyph(const EditOperation& operation, const FontDocument& font, const std::vector<int>& targets)
{
    if (operation.What != EditOperation::Kind::Monospace)
        return operation;
    EditOperation width = operation;
    width.What = EditOperation::Kind::Width;
    width.Amount = widestWidth(glyphsOf(font, targets));
    return width;
}

} // namespace

Result<int> runEdit(const EditRequest& request)
{
    if (request.Operations.empty())
        return usageFailure("edit: give at least one operation, e.g. --auto-width (see dravik-font --help)");
    std::vector<int> selected(GlyphCount);
    std::iota(selected.begin(), selected.end(), 0);
    if (request.Only) {
        const auto codes = parseCodeList(*request.Only);
        if (!codes)
            return usageFailure("--only: " + codes.error().message);
        selected.clear();
        for (const int code : *codes)
            selected.push_back(code - FirstCode);
    }

    auto loaded = readGameFont(request.File);
    if (!loaded)
        return std::unexpected(loaded.error());
    FontDocument font = loaded->Font;

    // Every refusal is named before giving up, so that one run shows all that is in the way.
    long refused = 0;
    for (const EditOperation& given : request.Operations) {
        const std::vector<int> targets = targetsOf(given, selected);
        const EditOperation operation = perGlyph(given, font, targets);
        for (const int glyph : targets) {
            if (const Result<void> result = applyTo(font, glyph, operation); !result) {
                complain(Error {result.error().kind,
                                request.File + ": " + glyphName(glyph) + ": " + operation.Spelled + ": " + result.error().message});
                ++refused;
            }
        }
    }
    if (refused > 0)
        return fileFailure(request.File, std::to_string(refused) + (refused == 1 ? " refusal" : " refusals") + "; nothing written");

    if (auto written = writeFontOutput(request.Output, font, request.Force); !written)
        return std::unexpected(written.error());
    int changed = 0;
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        changed += font.glyph(glyph) == loaded->Font.glyph(glyph) ? 0 : 1;
    std::cout << "wrote " << request.Output << ": " << changed << (changed == 1 ? " glyph" : " glyphs") << " changed\n";
    return ExitSuccess;
}
