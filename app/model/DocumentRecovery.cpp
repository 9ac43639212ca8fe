/*
 * Turns the model's signals into a recovery copy that is written or removed. followChange starts
 * the single-shot timer while something is unsaved and otherwise removes the copy; the timeout
 * passes a snapshot from document() to the writer. Discarded_ blocks writing from the moment the
 * user lets the changes go until the next signal from the model. restore and keepForNextStart skip
 * the wait and call finish on the writer themselves.
 */
#include "DocumentRecovery.h"

#include "DocumentFiles.h"
#include "FontEditor.h"
#include "RecoveryFolder.h"
#include "RecoveryWriter.h"
#include "Texts.h"

#include <QDir>

#include <utility>

// Writer_ takes its path from Folder_, not from the moved parameter, so Folder_ must stay declared
// before it.
DocumentRecovery::DocumentRecovery(FontEditor& editor, DocumentFiles& files, QString folder, QObject* parent)
    : QObject(parent), Editor_(editor), Files_(files), Folder_(std::move(folder)),
      Writer_(new RecoveryWriter(newRecoveryCopyPath(Folder_), this))
{
    Timer_.setSingleShot(true);
    Timer_.setInterval(Delay);
    connect(&Timer_, &QTimer::timeout, this, &DocumentRecovery::writeCopy);
    connect(Writer_, &RecoveryWriter::writeFailed, this,
            [this] { Editor_.report(Texts::RecoveryWriteFailed.arg(QDir::toNativeSeparators(Folder_))); });
    connect(&Editor_, &FontEditor::glyphsChanged, this, &DocumentRecovery::followChange);
    connect(&Editor_, &FontEditor::heightChanged, this, &DocumentRecovery::followChange);
    connect(&Editor_, &FontEditor::fontReplaced, this, &DocumentRecovery::followChange);
    connect(&Editor_, &FontEditor::characterMapChanged, this, &DocumentRecovery::followChange);
    connect(&Editor_, &FontEditor::modifiedChanged, this, &DocumentRecovery::followChange);
    connect(&Editor_, &FontEditor::fontFileChanged, this, &DocumentRecovery::followChange);
}

DocumentRecovery::~DocumentRecovery() = default;

QString DocumentRecovery::copyPath() const
{
    return Writer_->copyPath();
}

bool DocumentRecovery::hasUnsavedChanges() const
{
    // The pixels of a stroke under way are in the font before the stroke is a step of the history.
    return Editor_.isModified()
        || (Editor_.strokeInProgress() && Editor_.currentGlyph() >= 0 && Editor_.glyphModified(Editor_.currentGlyph()));
}

void DocumentRecovery::followChange()
{
    Discarded_ = false;
    if (!hasUnsavedChanges()) {
        Timer_.stop();
        Writer_->remove();
        return;
    }
    // Not restarted by later changes: a long run of them is copied every second all the same.
    if (!Timer_.isActive())
        Timer_.start();
}

void DocumentRecovery::writeCopy()
{
    if (!Discarded_ && hasUnsavedChanges())
        Writer_->write(document());
}

RecoveryDocument DocumentRecovery::document() const
{
    // The file state travels along so that a restored font is compared with the file as the editor
    // last knew it, not as it is at the restore.
    RecoveryDocument copy{Editor_.font(), Editor_.characterMap(), std::nullopt, Files_.fontFileOnDisk(),
                          QDateTime::currentDateTimeUtc()};
    if (const auto& mapFile = Editor_.characterMapFile())
        copy.mapFile = QString::fromStdString(*mapFile);
    return copy;
}

void DocumentRecovery::discardChanges()
{
    Discarded_ = true;
    Timer_.stop();
    Writer_->remove();
}

void DocumentRecovery::keepForNextStart()
{
    // A stroke still open is not ended here; hasUnsavedChanges counts its pixels, and the font
    // being copied already holds them.
    Timer_.stop();
    if (!Discarded_ && hasUnsavedChanges())
        Writer_->write(document());
    else
        Writer_->remove();
    Writer_->finish();
}

std::vector<LeftRecoveryCopy> DocumentRecovery::leftCopies() const
{
    return leftRecoveryCopies(Folder_);
}

void DocumentRecovery::restore(LeftRecoveryCopy& copy, const RecoveryDocument& restored)
{
    Editor_.restoreFont(restored.font);
    // Comes after restoreFont, since the map is remembered under the file name of the font now in
    // the editor.
    Editor_.setCharacterMap(restored.map,
                            restored.mapFile ? std::optional(restored.mapFile->toStdString()) : std::nullopt);
    // document() below reads this state back, so it has to be set before the write.
    Files_.restoreFontFileOnDisk(restored.fontFileOnDisk);
    // This editor's copy holds the document before the left one goes, so that a kill in between
    // loses nothing.
    Timer_.stop();
    Discarded_ = false;
    Writer_->write(document());
    if (Writer_->finish())
        copy.remove();
    else
        Editor_.report(Texts::RecoveryCopyKept.arg(QDir::toNativeSeparators(copy.path())));
}
