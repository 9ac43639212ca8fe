// Reading and writing the bytes of a full-height font with a large trailer, the biggest file the
// editor meets in practice.

#include "FontFormat.h"
#include "SampleFonts.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Height = 16;
constexpr std::size_t TrailerSize = 8 * 1024;

void readFont(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = ::writeFont(sampleFont(Height, TrailerSize));
    for (auto _ : state) {
        const auto result = ::readFont(bytes);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
        if (!result) {
            state.SkipWithError("the font was refused");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(readFont);

void writeFont(benchmark::State& state)
{
    const FontDocument document = sampleFont(Height, TrailerSize);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = ::writeFont(document);
        benchmark::DoNotOptimize(bytes.data());
        size = bytes.size();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}
BENCHMARK(writeFont);

} // namespace
