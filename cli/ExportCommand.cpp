/*
 * Converts a game font to a PNG sheet, a BDF font or the text form, as the output's extension
 * decides. Options that do not suit the format are refused before any file is read; then the map
 * and the font are loaded, the exporter makes the bytes in memory, and one shared call writes
 * them.
 */
#include "CliFiles.h"
#include "Commands.h"
#include "MapFile.h"

#include "BdfExport.h"
#include "PngSheet.h"
#include "TextForm.h"

#include <algorithm>
#include <filesystem>

namespace {

enum class ExportFormat { Png, Bdf, Text };

std::optional<ExportFormat> formatOf(const std::string& output)
{
    std::string extension = std::filesystem::path(output).extension().string();
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == ".png")
        return ExportFormat::Png;
    if (extension == ".bdf")
        return ExportFormat::Bdf;
    if (extension == ".txt")
        return ExportFormat::Text;
    return std::nullopt;
}

} // namespace

Result<int> runExport(const ExportRequest& request)
{
    const auto format = formatOf(request.Output);
    if (!format)
        return usageFailure(request.Output + ": the output's name must end in .png, .bdf or .txt");
    // Presence alone counts: even "--scale 1" is refused for a .bdf.
    if (request.Scale && format != ExportFormat::Png)
        return usageFailure("--scale applies to a .png output only");
    if (request.Baseline && format != ExportFormat::Bdf)
        return usageFailure("--baseline applies to a .bdf output only");
    if (request.MapFile && format == ExportFormat::Png)
        return usageFailure("--map applies to a .bdf or .txt output only");
    const auto map = loadCharacterMap(request.MapFile);
    if (!map)
        return std::unexpected(map.error());
    const auto loaded = readGameFont(request.File);
    if (!loaded)
        return std::unexpected(loaded.error());

    // A starting value only; each case of the switch replaces it.
    ExportOutput output = failure("no format");
    switch (*format) {
    case ExportFormat::Png:
        output = exportPngSheet(loaded->Font, request.Scale.value_or(1));
        break;
    case ExportFormat::Bdf:
        // The BDF gets the input's name without folder and extension: "fonts/A.DAT" gives "A".
        output = exportBdf(loaded->Font, {*map, request.Baseline, std::filesystem::path(request.File).stem().string()});
        break;
    case ExportFormat::Text: {
        const std::string text = writeTextForm(loaded->Font, *map);
        output = std::vector<std::uint8_t>(text.begin(), text.end());
        break;
    }
    }
    // The output may hold an exporter's failure instead of bytes; it is handed on untested.
    return writeMadeFile(request.File, output, request.Output, request.Force);
}
