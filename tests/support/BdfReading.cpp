/*
 * Turns BDF text into characters keyed by encoding and tells which of their pixels are lit.
 * parseBdf walks the text line by line and fills one current character, which STARTCHAR resets and
 * ENDCHAR stores. readWithPcf2bdf feeds it what pcf2bdf wrote, either just now or into a file made
 * earlier.
 */
#include "BdfReading.h"

#include "Bytes.h"
#include "ProgramRun.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

bool BdfCharacter::lit(int x, int y) const
{
    const std::string& row = Rows.at(std::size_t(y));
    // One digit covers four pixels, the leftmost in its highest bit: x = 5 takes digit 1 and tests
    // 8 >> 1 = 4.
    const int digit = std::stoi(row.substr(std::size_t(x / 4), 1), nullptr, 16);
    return (digit & (8 >> (x % 4))) != 0;
}

std::vector<std::pair<int, int>> BdfCharacter::cellPixels(int ascent) const
{
    // With ascent 12, OffsetY -2 and Height 10, topRow is 4. A box that reaches above the ascent
    // gives negative rows, which are kept.
    std::vector<std::pair<int, int>> pixels;
    // The BBX's top row stands OffsetY + Height - 1 rows above the baseline.
    const int topRow = ascent - (OffsetY + Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (lit(x, y))
                pixels.emplace_back(topRow + y, OffsetX + x);
        }
    }
    return pixels;
}

BdfReading parseBdf(const std::string& text)
{
    BdfReading font;
    std::istringstream in(text);
    std::string keyword;
    // Stays negative for a character without a code (ENCODING -1), which ENDCHAR then leaves out.
    long encoding = -1;
    BdfCharacter current;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        fields >> keyword;
        if (keyword == "FONT_ASCENT")
            fields >> font.Ascent;
        else if (keyword == "FONT_DESCENT")
            fields >> font.Descent;
        else if (keyword == "STARTCHAR")
            current = BdfCharacter{}, encoding = -1;
        else if (keyword == "ENCODING")
            fields >> encoding;
        else if (keyword == "DWIDTH")
            fields >> current.Advance;
        else if (keyword == "BBX")
            fields >> current.Width >> current.Height >> current.OffsetX >> current.OffsetY;
        else if (keyword == "BITMAP") {
            // These lines are taken here so that bitmap data is not read as keywords. BBX must
            // come first, since Height sets how many are taken.
            for (int y = 0; y < current.Height && std::getline(in, line); ++y)
                current.Rows.push_back(line);
        } else if (keyword == "ENDCHAR" && encoding >= 0)
            font.Characters[encoding] = current;
    }
    return font;
}

BdfReading readWithPcf2bdf(const std::string& path)
{
#ifdef DRAVIK_PCF2BDF_READINGS
    // Wine starts a Linux program but never sees it end: the Windows suite reads what pcf2bdf
    // wrote on the build machine before it (the pcf2bdf_readings fixture).
    const Bytes reading =
        fileBytes(DRAVIK_PCF2BDF_READINGS "/" + std::filesystem::path(path).filename().string() + ".bdf");
    return parseBdf(std::string(reading.begin(), reading.end()));
#else
    const ProgramRun run = runProgram("pcf2bdf", {path});
    if (run.ExitCode != 0)
        throw std::runtime_error("pcf2bdf failed on " + path + ": " + run.Stderr);
    return parseBdf(run.Stdout);
#endif
}
