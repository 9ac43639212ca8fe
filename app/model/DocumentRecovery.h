#pragma once

#include "RecoveryCopy.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <vector>

class DocumentFiles;
class FontEditor;
class LeftRecoveryCopy;
class RecoveryWriter;

// Keeps a recovery copy of the document while it has unsaved changes, so that a kill, a crash or
// a power cut costs at most the last second or two of work: about a second after a change the
// document is copied and written on the side, however the changes go on. The copy goes when
// nothing is left unsaved (a save, an undo back to the saved font, a load in its place) and when
// the user lets the changes go; one left behind at the editor's end is offered at the next start.
class DocumentRecovery : public QObject {
    Q_OBJECT

public:
    // How long after a change the copy is written, at most; a kill loses no more than this and
    // the time the write takes.
    static constexpr std::chrono::milliseconds Delay {1000};

    // The copies go to the folder (the editor's state folder).
    DocumentRecovery(FontEditor& editor, DocumentFiles& files, QString folder, QObject* parent = nullptr);
    // Finishes the write under way; a copy of changes the user did not let go stays.
    ~DocumentRecovery() override;

    // This editor's own copy, whether or not it is there now.
    QString copyPath() const;

    // The user let the unsaved changes go ("Не сохранять"): the copy goes, and none is written
    // until the next change.
    void discardChanges();
    // The editor is about to end without asking (a signal, the end of the session): the unsaved
    // changes are written now, whatever waits, and stay for the next start.
    void keepForNextStart();

    // The copies left by editors that no longer run, oldest first, each held by this editor until
    // it is let go.
    std::vector<LeftRecoveryCopy> leftCopies() const;
    // The copy's document becomes the editor's, unsaved, tied to its file and map; the left copy
    // goes once this editor's own copy holds the document, and stays if that cannot be written.
    void restore(LeftRecoveryCopy& copy, const RecoveryDocument& document);

private:
    bool hasUnsavedChanges() const;
    void followChange();
    void writeCopy();
    RecoveryDocument document() const;

    FontEditor& Editor_;
    DocumentFiles& Files_;
    QString Folder_;
    RecoveryWriter* Writer_;
    QTimer Timer_;
    bool Discarded_ = false;
};
