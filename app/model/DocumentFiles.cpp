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

QString refusalLine(const FontReadResult& result)
{
    switch (result.Status) {
    case FontReadStatus::Truncated:
        return Texts::ReadTruncated.arg(result.ActualSize).arg(result.ExpectedSize);
    case FontReadStatus::HeightTooLarge:
        return Texts::ReadHeightTooLarge.arg(result.Height);
    case FontReadStatus::TooLarge:
        return Texts::ReadTooLarge;
    case FontReadStatus::Accepted:
        break;
    }
    return {};
}

} // namespace

DocumentFiles::DocumentFiles(FontEditor& editor, QObject* parent) : QObject(parent), Editor_(editor) {}

bool DocumentFiles::load(const QString& path)
{
    Editor_.endStroke();
    const auto bytes = readNamedFile(path);
    if (!bytes) {
        Editor_.report(bytes.error().kind == ErrorKind::TooLarge ? Texts::ReadTooLarge : Texts::OpenFailed);
        return false;
    }
    // The reader takes the whole file or nothing, so a refused file leaves the open font as it was.
    FontDocument loaded = Editor_.font();
    const FontReadResult result = readFont(*bytes, loaded);
    if (!result.accepted()) {
        Editor_.report(refusalLine(result));
        return false;
    }
    const QFileInfo file(path);
    loaded.setFileName(QDir::toNativeSeparators(file.absolutePath()).toStdString(), file.fileName().toStdString());
    Editor_.report(Texts::LoadStarted);
    // Fills every window with the new font and selects its first glyph.
    Editor_.loadFont(std::move(loaded));
    Editor_.report(Texts::LoadFinished);
    rememberFileState(path);
    const QString canonicalPath = file.canonicalFilePath();
    applyRememberedMap(canonicalPath);
    emit fileUsed(canonicalPath);
    return true;
}

bool DocumentFiles::save(const QString& path)
{
    Editor_.endStroke();
    Editor_.report(Texts::SaveStarted);
    std::filesystem::path keptCopy;
    const auto file = systemPath(path);
    const Result<void> saved = file ? saveFontFile(*file, Editor_.font(), &keptCopy)
                                    : failure("the name cannot be given to the system unchanged");
    if (!saved) {
        Editor_.report(Texts::SaveFailed);
        Editor_.report(reasonLine(saved.error()));
        // The old font is then only in that copy: the user must know where.
        if (!keptCopy.empty())
            Editor_.report(Texts::OldFontKeptIn.arg(displayPath(keptCopy)));
        return false;
    }
    Editor_.report(Texts::SaveFinished);
    Editor_.markSaved(path);
    rememberFileState(path);
    emit fileUsed(QFileInfo(path).canonicalFilePath());
    return true;
}

void DocumentFiles::rememberFileState(const QString& path)
{
    const QFileInfo file(path);
    FileModified_ = file.lastModified();
    FileSize_ = file.size();
}

bool DocumentFiles::fileChangedOnDisk() const
{
    const QString path = Editor_.fontFile();
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    return file.isFile() && (file.lastModified() != FileModified_ || file.size() != FileSize_);
}

void DocumentFiles::applyRememberedMap(const QString& canonicalPath)
{
    const QString mapFile = EditorSettings::characterMapOf(canonicalPath);
    if (mapFile.isEmpty()) {
        Editor_.setCharacterMap(CharacterMap{}, std::nullopt);
        return;
    }
    const auto read = readCharacterMapFile(mapFile);
    if (!read) {
        Editor_.report(Texts::CharacterMapDropped.arg(QDir::toNativeSeparators(mapFile)));
        Editor_.setCharacterMap(CharacterMap{}, std::nullopt);
        return;
    }
    Editor_.setCharacterMap(*read, mapFile.toStdString());
}
