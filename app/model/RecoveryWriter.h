#pragma once

#include "RecoveryCopy.h"
#include "Result.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QLockFile;

// Writes one editor's recovery copy on a thread of its own, so that the window never waits for
// the disk: the document is copied on the window's thread and handed over, and only the newest
// one waiting is written. The copy is locked from its first write until it is removed.
class RecoveryWriter : public QObject {
    Q_OBJECT

public:
    explicit RecoveryWriter(QString copyPath, QObject* parent = nullptr);
    // Does what was asked last, then stops; a copy still there stays for the next start.
    ~RecoveryWriter() override;

    const QString& copyPath() const { return CopyPath_; }

    // The document is to be the copy; a document handed over earlier and not yet written is dropped.
    void write(RecoveryDocument document);
    // The copy is to go, once a write under way is done.
    void remove();
    // Waits until everything asked is done; the failure of the last of it, if it failed.
    Result<void> finish();

signals:
    // A copy could not be written; told once until one is written again.
    void writeFailed(const QString& reason);

private:
    void work();
    void ask(std::optional<RecoveryDocument> document);
    Result<void> writeCopy(const RecoveryDocument& document);
    void removeCopy();

    QString CopyPath_;
    std::mutex Mutex_;
    std::condition_variable Changed_;
    // What waits: a document to write, or the copy's removal (none); nothing while Asked_ is false.
    std::optional<RecoveryDocument> Waiting_;
    bool Asked_ = false;
    bool Busy_ = false;
    bool Stopping_ = false;
    Result<void> LastResult_;
    // Only the writer's thread touches these while it runs.
    std::unique_ptr<QLockFile> Lock_;
    bool Failing_ = false;
    std::thread Thread_;
};
