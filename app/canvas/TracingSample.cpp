/*
 * Remembers in the settings which sample goes with each font file, and draws that sample's
 * characters for tracing. The choices lie in one flat list of strings, which one function walks in
 * steps of four and the other rewrites whole, so both must agree on the order within a group.
 * Reading a sample loads its file once; glyphs are then drawn from the source kept in memory.
 */
#include "TracingSample.h"

#include "EditorSettings.h"
#include "SystemPath.h"
#include "TextForm.h"

#include <QStringList>

namespace {

// Four entries for each font file, whatever characters its name or the sample's holds: the font
// file, the size, the baseline and the sample's file.
const QString SamplesKey = QStringLiteral("canvas/samples");
constexpr int EntryLength = 4;

} // namespace

std::optional<TracingSampleChoice> rememberedSampleOf(const EditorSettings& settings, const QString& fontFile)
{
    const QStringList entries = settings.texts(SamplesKey);
    // A tail of fewer than four strings is ignored: of 6 strings only the group at 0 is read,
    // since 4 + 4 > 6.
    for (int i = 0; i + EntryLength <= entries.size(); i += EntryLength) {
        if (entries[i] != fontFile)
            continue;
        bool sizeOk = false;
        bool baselineOk = false;
        const TracingSampleChoice choice{entries[i + 3], entries[i + 1].toInt(&sizeOk), entries[i + 2].toInt(&baselineOk)};
        // A damaged entry counts as no choice and ends the search.
        if (!sizeOk || !baselineOk || choice.File.isEmpty())
            return std::nullopt;
        return choice;
    }
    return std::nullopt;
}

void rememberSampleOf(EditorSettings& settings, const QString& fontFile, const std::optional<TracingSampleChoice>& choice)
{
    const QStringList entries = settings.texts(SamplesKey);
    QStringList kept;
    // The font file's old entry is left out and the new one goes to the end, so a file has at most
    // one.
    for (int i = 0; i + EntryLength <= entries.size(); i += EntryLength)
        if (entries[i] != fontFile)
            kept << entries.mid(i, EntryLength);
    if (choice)
        kept << fontFile << QString::number(choice->PixelSize) << QString::number(choice->Baseline) << choice->File;
    settings.setTexts(SamplesKey, kept);
}

TracingSample::TracingSample(TracingSampleChoice choice, ImportSource source)
    : choice_(std::move(choice)), source_(std::move(source))
{
}

Result<TracingSample> TracingSample::read(const TracingSampleChoice& choice)
{
    const auto bytes = readNamedFile(choice.File, MaxTextFormSize);
    if (!bytes)
        return std::unexpected(bytes.error());
    SourceOptions options;
    options.PixelSize = choice.PixelSize;
    if (choice.Baseline > 0)
        options.Baseline = choice.Baseline;
    auto source = readImportSource(bytes->bytes, options);
    if (!source)
        return std::unexpected(source.error());
    return TracingSample(choice, std::move(*source));
}

std::optional<GlyphRecord> TracingSample::glyphFor(char32_t character)
{
    const auto known = drawn_.find(character);
    if (known != drawn_.end())
        return known->second;
    // A character that cannot be drawn is kept too, as an empty optional, so it is not tried
    // again.
    return drawn_[character] = sampleGlyph(source_, character);
}
