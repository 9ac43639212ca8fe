#pragma once

#include "FontImport.h"
#include "Result.h"

#include <QString>

#include <map>
#include <optional>

class EditorSettings;

// The font a canvas traces over: the sample font's file, the pixel size and the baseline (0: its
// own) to draw it at.
struct TracingSampleChoice {
    QString File;
    int PixelSize = 16;
    int Baseline = 0;

    bool operator==(const TracingSampleChoice&) const = default;
};

// The choice remembered for a font file, by the font file's canonical path; none when it has none.
std::optional<TracingSampleChoice> rememberedSampleOf(const EditorSettings& settings, const QString& fontFile);
// None forgets the font file's.
void rememberSampleOf(EditorSettings& settings, const QString& fontFile, const std::optional<TracingSampleChoice>& choice);

// The font a canvas traces over, read as the import reads a source, at the chosen size and
// baseline: how it draws each character, placed in the 16 rows of a cell as an import would place
// it, within the import's bounds.
class TracingSample {
public:
    // Fails when the file cannot be read or is no source the import reads, saying why.
    static Result<TracingSample> read(const TracingSampleChoice& choice);

    const TracingSampleChoice& choice() const { return choice_; }
    // None for a character the font lacks or cannot draw.
    std::optional<GlyphRecord> glyphFor(char32_t character);

private:
    TracingSample(TracingSampleChoice choice, ImportSource source);

    TracingSampleChoice choice_;
    ImportSource source_;
    // Each character is drawn once: the canvas repaints often.
    std::map<char32_t, std::optional<GlyphRecord>> drawn_;
};
