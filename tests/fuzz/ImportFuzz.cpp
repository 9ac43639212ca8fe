// Import invariants checked on every input, whatever kind its content tells: the import ends with
// a font or a reason, a font it gives is one the reader takes back, its notes name slots in
// order, a cropped import refuses only what no cropping could mend, and a fit of the size stays
// within the sizes, baselines and heights a font of the game can take.

#include "FontImport.h"
#include "TextForm.h"
#include "FontFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

void require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "import invariant broken: %s\n", what);
    std::abort();
}

FontDocument makeStart()
{
    GlyphTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].Code = std::uint16_t(FirstCode + int(i));
        table[i].Width = std::uint8_t(i % 17);
        table[i].Rows[i % 9] = std::uint32_t(0x8001u);
    }
    FontDocument start;
    start.replaceFont(table, 9, {0xAB, 0xCD});
    return start;
}

void checkPlaced(const ImportResult& placed)
{
    require(placed.Font.FontHeight() <= MaxFontHeight, "a height outside 0 to 16");
    int previous = 0;
    for (const GlyphNote& note : placed.Notes) {
        require(note.Code >= FirstCode && note.Code < FirstCode + GlyphCount, "a note on no slot");
        require(note.Code > previous, "notes out of code order or twice for one slot");
        previous = note.Code;
    }
    require(readFont(writeFont(placed.Font)).has_value(), "the imported font is not one the reader takes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Both callers refuse a larger source before the import sees it.
    if (size > MaxTextFormSize)
        return 0;
    static const FontDocument start = makeStart();
    const std::span<const std::uint8_t> input(data, size);
    SourceOptions sourceOptions;
    sourceOptions.PixelSize = 12;
    auto source = readImportSource(input, sourceOptions);
    if (!source)
        return 0;
    // The canvas's sample and the fit of a size read the same source their own ways.
    (void)sampleGlyph(*source, U'A');
    if (const auto fitted = fitScalableSource(input, sourceOptions, start, PlacementOptions{}))
        require(fitted->PixelSize >= 1 && fitted->PixelSize <= sourceOptions.PixelSize && fitted->Baseline >= 1
                    && fitted->Baseline <= MaxFontHeight && fitted->Height >= 1 && fitted->Height <= MaxFontHeight,
                "a fit outside the sizes, baselines or heights asked for");
    for (const bool crop : {false, true}) {
        for (const bool into : {false, true}) {
            PlacementOptions placement;
            placement.Crop = crop;
            placement.IntoStart = into;
            const auto placed = placeGlyphs(*source, start, placement);
            if (!placed)
                continue;
            checkPlaced(*placed);
            if (crop) {
                for (const GlyphNote& note : placed->Notes)
                    require(note.Kind != GlyphNoteKind::Refused || !note.CropWouldFit,
                            "cropped, a glyph was refused that cropping would let in");
            }
        }
    }
    return 0;
}
