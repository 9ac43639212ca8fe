#pragma once

#include "EditorSettings.h"
#include "FontImport.h"
#include "Result.h"

#include <map>
#include <optional>

// The font a canvas traces over, read as the import reads a source, at the chosen size and
// baseline: how it draws each character, placed in the 16 rows of a cell as an import would place
// it, within the import's bounds.
class TracingSample {
public:
    // Fails when the file cannot be read or is no source the import reads, saying why.
    static Result<TracingSample> read(const EditorSettings::TracingSample& choice);

    const EditorSettings::TracingSample& choice() const { return choice_; }
    // None for a character the font lacks or cannot draw.
    std::optional<GlyphRecord> glyphFor(char32_t character);

private:
    TracingSample(EditorSettings::TracingSample choice, ImportSource source);

    EditorSettings::TracingSample choice_;
    ImportSource source_;
    // Each character is drawn once: the canvas repaints often.
    std::map<char32_t, std::optional<GlyphRecord>> drawn_;
};
