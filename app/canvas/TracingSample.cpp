#include "TracingSample.h"

#include "SystemPath.h"
#include "TextForm.h"

TracingSample::TracingSample(EditorSettings::TracingSample choice, ImportSource source)
    : choice_(std::move(choice)), source_(std::move(source))
{
}

Result<TracingSample> TracingSample::read(const EditorSettings::TracingSample& choice)
{
    const auto bytes = readNamedFile(choice.File, MaxTextFormSize);
    if (!bytes)
        return std::unexpected(bytes.error());
    SourceOptions options;
    options.PixelSize = choice.PixelSize;
    if (choice.Baseline > 0)
        options.Baseline = choice.Baseline;
    auto source = readImportSource(*bytes, options);
    if (!source)
        return std::unexpected(source.error());
    return TracingSample(choice, std::move(*source));
}

std::optional<GlyphRecord> TracingSample::glyphFor(char32_t character)
{
    const auto known = drawn_.find(character);
    if (known != drawn_.end())
        return known->second;
    return drawn_[character] = sampleGlyph(source_, character);
}
