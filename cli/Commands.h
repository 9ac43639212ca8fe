#pragma once

// The commands, each given what its command line said; each gives its exit status, or its
// failure for main to report.

#include "FontDocument.h"
#include "Result.h"

#include <optional>
#include <string>
#include <vector>

struct InfoRequest {
    std::vector<std::string> Files;
    std::optional<std::string> MapFile;
    bool Json = false;
};
Result<int> runInfo(const InfoRequest& request);

struct ExportRequest {
    std::string File;
    std::string Output;
    std::optional<std::string> MapFile;
    std::optional<int> Scale;
    std::optional<int> Baseline;
    bool Force = false;
};
Result<int> runExport(const ExportRequest& request);

struct ImportRequest {
    std::string Source;
    std::string Output;
    std::optional<std::string> MapFile;
    std::optional<std::string> Into;
    std::optional<std::string> Only;
    std::optional<int> Size;
    std::optional<int> Height;
    std::optional<int> Face;
    std::optional<unsigned> CodePage;
    std::optional<int> Baseline;
    bool Fit = false;
    bool Crop = false;
    bool Force = false;
};
Result<int> runImport(const ImportRequest& request);

struct DiffRequest {
    std::string First;
    std::string Second;
    std::optional<std::string> MapFile;
};
Result<int> runDiff(const DiffRequest& request);

struct RenderRequest {
    std::string File;
    std::string Text;
    std::string Output;
    std::optional<std::string> MapFile;
    int Space = 4;
    int Scale = 1;
    bool Force = false;
};
Result<int> runRender(const RenderRequest& request);

// One operation of edit, as its option gave it.
struct EditOperation {
    enum class Kind {
        AutoWidth, Width, Bold, Clear, Invert, Shift, FlipHorizontally, FlipVertically, Copy,
        AlignLeft,  // Amount: the column
        Monospace,  // every target as wide as the widest of them
    };
    Kind What = Kind::Clear;
    int Amount = 0;  // the gap of an autowidth, the width, or the steps of a shift
    ShiftDirection Direction = ShiftDirection::Up;
    int From = 0;  // codes of a copy
    int To = 0;
    std::string Spelled;  // as written on the command line, for the complaints
};

struct EditRequest {
    std::string File;
    std::string Output;
    std::optional<std::string> Only;
    // In the order given on the command line.
    std::vector<EditOperation> Operations;
    bool Force = false;
};
Result<int> runEdit(const EditRequest& request);
