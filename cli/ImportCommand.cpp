/*
 * Makes a game font from a foreign font, a sheet or the text form. The request is first split into
 * options for reading the source and options for placing glyphs in the cell; a fit, when asked
 * for, then overrides some of both before the import runs. Notes on single glyphs are reported
 * before the result is judged, and the output is written only when no glyph was refused.
 */
#include "CliFiles.h"
#include "CodeList.h"
#include "Commands.h"
#include "MapFile.h"

#include "FontImport.h"
#include "TextForm.h"

#include <algorithm>
#include <iostream>

namespace {

// Every note on standard error.
void reportNotes(const ImportRequest& request, const ImportResult& result)
{
    const std::string fate = request.Into ? "kept as it was" : "left empty with width 0";
    for (const GlyphNote& note : result.Notes) {
        std::string line = describeNote(note);
        // --crop is suggested only when it was not given and would help this glyph.
        if (note.Kind == GlyphNoteKind::Refused)
            line += request.Crop || !note.CropWouldFit ? "; refused" : "; refused (--crop cuts it to fit)";
        else if (note.Kind == GlyphNoteKind::Missing)
            line += "; " + fate;
        complain(Error {ErrorKind::Failed, request.Source + ": " + line});
    }
}

} // namespace

Result<int> runImport(const ImportRequest& request)
{
    SourceOptions sourceOptions;
    PlacementOptions placement;
    // Codes left unset stands for all GlyphCount glyphs, as the count at the end shows.
    if (request.Only) {
        auto codes = parseCodeList(*request.Only);
        if (!codes)
            return usageFailure("--only: " + codes.error().message);
        placement.Codes = std::move(*codes);
    }
    // Without --size the default already in SourceOptions stays.
    sourceOptions.PixelSize = request.Size.value_or(sourceOptions.PixelSize);
    sourceOptions.Face = request.Face;
    sourceOptions.CodePage = request.CodePage;
    sourceOptions.Baseline = request.Baseline;
    placement.Height = request.Height;
    placement.Crop = request.Crop;
    placement.IntoStart = request.Into.has_value();

    const auto map = loadCharacterMap(request.MapFile);
    if (!map)
        return std::unexpected(map.error());
    sourceOptions.Map = *map;
    // Stays a default document unless --into names a font to start from.
    FontDocument start;
    if (request.Into) {
        auto into = readGameFont(*request.Into);
        if (!into)
            return std::unexpected(into.error());
        start = std::move(into->Font);
    }
    const auto source = readInput(request.Source, MaxTextFormSize);
    if (!source)
        return std::unexpected(source.error());

    std::string fittedAt;
    if (request.Fit) {
        // The fit sees the options as given, --size included; what it finds then replaces size,
        // baseline and height, so it has to come before importFont.
        const auto fitted = fitScalableSource(*source, sourceOptions, start, placement);
        if (!fitted)
            return fileFailure(request.Source, fitted.error());
        sourceOptions.PixelSize = fitted->PixelSize;
        sourceOptions.Baseline = fitted->Baseline;
        placement.Height = fitted->Height;
        fittedAt = " (size " + std::to_string(fitted->PixelSize) + ", baseline " + std::to_string(fitted->Baseline) + ")";
    }
    const auto imported = importFont(*source, start, sourceOptions, placement);
    if (!imported)
        return fileFailure(request.Source, imported.error());
    const ImportResult& result = *imported;
    // Reported ahead of the refusal below, so that the user learns which glyphs caused it.
    reportNotes(request, result);
    // Half a font is not what was asked for: one refused glyph and nothing is written.
    if (const long refused = refusedCount(result); refused > 0)
        return fileFailure(request.Source,
                           std::to_string(refused) + (refused == 1 ? " glyph" : " glyphs") + " refused; nothing written");
    if (auto written = writeFontOutput(request.Output, result.Font, request.Force); !written)
        return std::unexpected(written.error());
    // No glyph is refused at this point, so only the missing ones are subtracted: "--only
    // 48-57,65" asks for 11 codes, and with 2 missing the line says 9.
    const std::size_t asked = placement.Codes ? placement.Codes->size() : std::size_t(GlyphCount);
    const auto missing = std::count_if(result.Notes.begin(), result.Notes.end(),
                                       [](const GlyphNote& note) { return note.Kind == GlyphNoteKind::Missing; });
    std::cout << "wrote " << request.Output << ": " << asked - std::size_t(missing) << " glyphs from " << request.Source
              << ", height " << int(result.Font.FontHeight()) << fittedAt << '\n';
    return ExitSuccess;
}
