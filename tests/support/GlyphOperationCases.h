#pragma once

// One table of glyph operations, checked against the font core and against dravik-font's edit:
// the glyph's rows and width before, the operation, and the rows and width after, or a refusal.

#include "FontDocument.h"
#include "Result.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Rows drawn as text from the top, '#' lit; rows not drawn are off.
GlyphRecord drawnGlyph(const std::vector<std::string>& lines, int width);

struct DrawnGlyph {
    std::vector<std::string> rows;
    int width = 0;
};

struct GlyphOperationCase {
    std::string name;
    int height = 8;
    DrawnGlyph before;
    // The operation as the core offers it, and as edit's options spell it.
    std::function<Result<GlyphRecord>(const GlyphRecord&, int height)> operation;
    std::vector<std::string> editOptions;
    // None: refused, the glyph left as it was.
    std::optional<DrawnGlyph> after;
};

inline void PrintTo(const GlyphOperationCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<GlyphOperationCase>& glyphOperationCases();
