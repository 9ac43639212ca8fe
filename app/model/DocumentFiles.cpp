/*
 * Carries a font between a file and the editor, and keeps the log, the remembered map and the
 * noted file state in step with it. Loading and saving both end the stroke first, and replace the
 * open font or its name only once the reading or writing has succeeded. The state noted by
 * rememberFileState is what fileChangedOnDisk compares with later. The signal fileUsed comes last,
 * when font, name and map are in place.
 */
#include "DocumentFiles.h"

#include "CharacterMapFile.h"
#include "EditorSettings.h"
#include "FontEditor.h"
#include "FontFile.h"
#include "FontFormat.h"
#include "ReasonLine.h"
#include "SystemPath.h"
#include "Texts.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// The log's lines for a file the reader refused; the numbers come from the bytes themselves.
QStringList refusalLines(const Error& error, const std::vector<std::uint8_t>& bytes)
{
    // The first byte is the height: 10 bytes that start with 40 and are refused as truncated are
    // reported as 10 against fontSizeWithoutTrailer(40). A file that could not be read comes with
    // no bytes and counts as height 0.
    const int height = bytes.empty() ? 0 : bytes[0];
    switch (error.kind) {
    case ErrorKind::Truncated:
        return {Texts::ReadTruncated.arg(bytes.size()).arg(fontSizeWithoutTrailer(height))};
    case ErrorKind::HeightTooLarge:
        return {Texts::ReadHeightTooLarge.arg(height)};
    case ErrorKind::TooLarge:
        return {Texts::ReadTooLarge};
    case ErrorKind::OutOfMemory:
        return {Texts::OpenFailed, Texts::OutOfMemory};
    default:
        return {Texts::OpenFailed};
    }
}

} // namespace

DocumentFiles::DocumentFiles(FontEditor& editor, QObject* parent) : QObject(parent), Editor_(editor) {}

bool DocumentFiles::load(const QString& path)
{
    Editor_.endStroke();
    const auto content = readNamedFile(path);
    if (!content) {
        for (const QString& line : refusalLines(content.error(), {}))
            Editor_.report(line);
        return false;
    }
    if (content->restoredInterruptedSave)
        Editor_.report(Texts::InterruptedSaveRepaired.arg(QDir::toNativeSeparators(path)));
    // The reader takes the whole file or nothing, so a refused file leaves the open font as it was.
    auto read = readFont(content->bytes);
    if (!read) {
        for (const QString& line : refusalLines(read.error(), content->bytes))
            Editor_.report(line);
        return false;
    }
    FontDocument loaded = std::move(*read);
    const QFileInfo file(path);
    // The name goes in before loadFont, which announces the new font file to the views.
    loaded.setFileName(QDir::toNativeSeparators(file.absolutePath()).toStdString(), file.fileName().toStdString());
    Editor_.report(Texts::LoadStarted);
    // Fills every window with the new font and selects its first glyph.
    Editor_.loadFont(std::move(loaded));
    Editor_.report(Texts::LoadFinished);
    rememberFileState(path);
    const QString canonicalPath = file.canonicalFilePath();
    // Only after loadFont: setCharacterMap stores the map under the editor's current font file,
    // which would otherwise still be the previous one.
    applyRememberedMap(canonicalPath);
    emit fileUsed(canonicalPath);
    return true;
}

bool DocumentFiles::save(const QString& path)
{
    // An open stroke would otherwise become a step after markSaved and leave the saved font marked
    // as modified.
    Editor_.endStroke();
    Editor_.report(Texts::SaveStarted);
    const auto file = systemPath(path);
    const auto saved = file ? saveFontFile(*file, Editor_.font()) : Result<SavedFile>(std::unexpected(file.error()));
    if (!saved) {
        // The old file and the document are both as they were.
        Editor_.report(Texts::SaveFailed);
        Editor_.report(reasonLine(saved.error()));
        return false;
    }
    if (saved->restoredInterruptedSave)
        Editor_.report(Texts::InterruptedSaveRepaired.arg(QDir::toNativeSeparators(path)));
    Editor_.report(Texts::SaveFinished);
    Editor_.markSaved(path);
    rememberFileState(path);
    // canonicalFilePath is empty for a file that does not exist, so a new file has one only after
    // the write.
    emit fileUsed(QFileInfo(path).canonicalFilePath());
    return true;
}

void DocumentFiles::rememberFileState(const QString& path)
{
    const QFileInfo file(path);
    FileOnDisk_ = {file.lastModified(), file.size()};
}

bool DocumentFiles::fileChangedOnDisk() const
{
    const QString path = Editor_.fontFile();
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    // A file that is gone does not count as changed; otherwise a different time or size is enough.
    return file.isFile() && FileOnDisk{file.lastModified(), file.size()} != FileOnDisk_;
}

void DocumentFiles::applyRememberedMap(const QString& canonicalPath)
{
    const QString mapFile = Editor_.settings().characterMapOf(canonicalPath);
    if (mapFile.isEmpty()) {
        Editor_.setCharacterMap(CharacterMap{}, std::nullopt);
        return;
    }
    const auto read = readCharacterMapFile(mapFile);
    if (!read) {
        Editor_.report(Texts::CharacterMapDropped.arg(QDir::toNativeSeparators(mapFile)));
        // Passing no file also overwrites the map name remembered for this font with an empty one.
        Editor_.setCharacterMap(CharacterMap{}, std::nullopt);
        return;
    }
    Editor_.setCharacterMap(*read, mapFile.toStdString());
}
