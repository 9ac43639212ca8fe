// The conversions of dravik-font: importing Debian's 9x15 (gzip-compressed PCF) and DejaVu Sans
// (TrueType at 12 pixels), and exporting a full-height font to each format.

#include "BdfExport.h"
#include "FontImport.h"
#include "PngSheet.h"
#include "TextForm.h"
#include "Bytes.h"
#include "SampleFonts.h"

#include <benchmark/benchmark.h>

namespace {

// The file is read once, before the timed loop, so the figures hold the conversion and no disk
// access. A machine without that font gets a skipped benchmark with the path in its message, and
// the other benchmarks still run.
void importFrom(benchmark::State& state, const char* path, int pixelSize)
{
    const std::optional<Bytes> readable = bytesIfReadable(path);
    if (!readable) {
        state.SkipWithError((std::string(path) + ": cannot be read").c_str());
        return;
    }
    const Bytes& bytes = *readable;
    SourceOptions source;
    PlacementOptions options;
    source.PixelSize = pixelSize;
    options.Crop = true;
    for (auto _ : state) {
        const Result<ImportResult> result = importFont(bytes, FontDocument{}, source, options);
        benchmark::DoNotOptimize(result);
        // SkipWithError only marks the run as failed; a range-based loop over the state has to be
        // left by its own break.
        if (!result) {
            state.SkipWithError((std::string(path) + ": " + result.error().message).c_str());
            break;
        }
    }
}

void Import_pcf_9x15(benchmark::State& state)
{
    importFrom(state, "/usr/share/fonts/X11/misc/9x15.pcf.gz", 15);
}
BENCHMARK(Import_pcf_9x15)->Unit(benchmark::kMicrosecond);

void Import_truetype_dejavu12(benchmark::State& state)
{
    importFrom(state, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12);
}
BENCHMARK(Import_truetype_dejavu12)->Unit(benchmark::kMicrosecond);

const FontDocument& font()
{
    // Built on the first call and shared from then on, so the three exports work on the same
    // document.
    static const FontDocument document = sampleFont(16, 1024);
    return document;
}

void Export_png(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(exportPngSheet(font(), int(state.range(0))));
}
// Registered as two runs: 1 and 3 reach exportPngSheet as its second argument through
// state.range(0).
BENCHMARK(Export_png)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void Export_bdf(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(exportBdf(font(), {}));
}
BENCHMARK(Export_bdf)->Unit(benchmark::kMicrosecond);

void Export_text(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(writeTextForm(font()));
}
BENCHMARK(Export_text)->Unit(benchmark::kMicrosecond);

} // namespace
