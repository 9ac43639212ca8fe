#pragma once

// The faces of a font that FreeType reads (a .fon holds one for each of its sizes, a TrueType
// collection several): the one an import takes, and a list of them for info.

#include "FontImport.h"
#include "FreeTypeLibrary.h"
#include "WindowsFonts.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// No real font file holds more; a choice among them opens each one.
inline constexpr long MaxSourceFaces = 256;

// The face an import takes, read from bytes, which must outlive it: options.Face when given;
// else for a Windows font the face whose pixel height is nearest options.PixelSize (the first of
// equals); else the first. Fails for a file FreeType cannot read, one of more faces than
// MaxSourceFaces, and a face it does not have.
Result<Face> openSourceFace(const FreeTypeLibrary& library, std::span<const std::uint8_t> bytes,
                            const SourceOptions& options);

struct SourceFace {
    int Index = 0;
    std::string Family;
    std::string Style;
    bool Scalable = false;
    std::vector<int> PixelSizes;  // the strikes of a bitmap face other than a Windows one
    std::optional<WindowsFaceFacts> Windows;
};

// Every face of a font FreeType reads.
Result<std::vector<SourceFace>> listSourceFaces(std::span<const std::uint8_t> bytes);

// For people: "FILE: KIND, N faces", then a line per face.
std::string formatSourceFaces(const std::string& fileName, const std::string& kind, const std::vector<SourceFace>& faces);
// For scripts: {"file", "kind", "faces": [{"face", "family", "style", "scalable", "pixel_sizes", "windows"}]},
// "windows" being {"charset", "code_page", "pixel_height", "ascent", "points", "first_code", "last_code"} or null.
nlohmann::json sourceFacesJson(const std::string& fileName, const std::string& kind, const std::vector<SourceFace>& faces);
