// Writes the seed inputs of the import's fuzzer into the folder given as its argument: small
// sources of every kind the import tells by content, and the crafted hostile ones of its tests.

#include "BdfExport.h"
#include "PngSheet.h"
#include "TextForm.h"
#include "FontFormat.h"
#include "SeedFolder.h"
#include "CraftedFonts.h"
#include "SampleFonts.h"
#include "WindowsFontFiles.h"

#include <string>

namespace {

// The seven strings of six characters match the 6 and 7 given before them. The seeds below copy
// this glyph and change one value, so everything else in them stays ordinary.
CraftedGlyph boxGlyph()
{
    return {0, 6, 7, 1, -1, 8, {"######", "#....#", "#.##.#", "#.##.#", "#....#", "#....#", "######"}, {}, false};
}

} // namespace

int main(int argc, char** argv)
{
    CraftedGlyph negative = boxGlyph();
    negative.Advance = -5;
    CraftedGlyph wide = boxGlyph();
    // Above 65535, so the value does not fit in 16 bits.
    wide.Advance = 70000;
    // The numbers sit at the limits of 16 bits: -32768 + 65535 and -32767 + 65534 both come to
    // 32767, the largest signed value. No rows are given, so the seed claims a huge box without
    // carrying its pixels.
    CraftedGlyph largest{0, 65535, 65534, -32768, -32767, 8, {}, {}, false};
    CraftedGlyph square{33, 600, 600, 0, 0, 8, {}, {}, true};
    // Code 33 and these 93 make 94 codes for one glyph. Drawn separately for each, 600 by 600
    // pixels would come to 33.84 million.
    for (unsigned code = 34; code <= 126; ++code)
        square.AlsoCodes.push_back(code);
    const Bytes pcf = craftedPcf(everyCode(boxGlyph()), 12, 4);
    FntFace cyrillic;
    // 0xC6 is outside ASCII, so its character depends on the charset: Ж in the Windows Cyrillic
    // code page, Æ in the Western one. 'A' is the same in both.
    cyrillic.Glyphs = {FntGlyph{0xC6, 7, {"#..#..#", ".#.#.#.", "..###.."}}, FntGlyph{'A', 12, {"#..........#"}}};
    // The order of the copies matters: widest and tall are taken from western after its version,
    // charset and height are set, while unknownCharset comes from cyrillic and differs only in
    // charset.
    FntFace western = cyrillic;
    western.Version = 0x200;
    western.Charset = 0;
    western.PixelHeight = 16;
    FntFace unknownCharset = cyrillic;
    unknownCharset.Charset = 99;
    FntFace widest = western;
    // Only the claim changes; the glyph rows stay as narrow as in western.
    widest.ClaimedWidth = 65535;
    FntFace tall = western;
    tall.PixelHeight = 65535;
    tall.ClaimedWidth = 8;

    return writeSeedFolder(argc, argv, {
        {"bdf", textBytes(craftedBdf(everyCode(boxGlyph()), 12, 4))},
        {"bdf-exported", exportBdf(sampleFont(8, 0), {}).value()},
        {"bdf-negative-advance", textBytes(craftedBdf(everyCode(negative), 12, 4))},
        {"bdf-advance-70000", textBytes(craftedBdf({wide}, 12, 4))},
        {"pcf", pcf},
        {"pcf-gz", gzipped(pcf)},
        {"pcf-largest-box-no-bitmaps", craftedPcf(everyCode(largest), 12, 4)},
        {"pcf-gz-square-600-every-code", gzipped(craftedPcf({square}, 12, 4))},
        {"truetype", craftedTrueType(1000, 500, 800, 200)},
        {"truetype-squares-30000-at-16-per-em", craftedTrueType(16, 30000, 12, 4)},
        {"png-sheet", exportPngSheet(sampleFont(6, 0), 1).value()},
        {"text-form", textBytes(writeTextForm(sampleFont(5, 3)))},
        {"game-font", writeFont(sampleFont(7, 4))},
        {"game-font-no-rows", writeFont(sampleFont(0, 2))},
        {"fnt-cyrillic", windowsFnt(cyrillic)},
        {"fnt-version-2", windowsFnt(western)},
        {"fnt-unknown-charset", windowsFnt(unknownCharset)},
        {"fnt-glyphs-65535-wide", windowsFnt(widest)},
        {"fon-three-faces", windowsFon({cyrillic, western, cyrillic})},
        {"fon-face-65535-high", windowsFon({tall})},
    });
}
