#pragma once

#include "RecoveryCopy.h"
#include "Result.h"

#include <QString>

#include <memory>
#include <vector>

class QLockFile;

// The recovery copies in the editor's state folder: one per running editor, each beside the lock
// file its editor holds while it runs, so that a copy whose lock can be taken was left by an
// editor that no longer runs (killed, crashed, its machine cut off).

// The lock of a copy, taken at once or not at all; only the death of the process that holds it
// (not its age) frees it.
std::unique_ptr<QLockFile> lockRecoveryCopy(const QString& copyPath);

// A name for this editor's own copy in the folder, which no other editor's copy has.
QString newRecoveryCopyPath(const QString& folder);

// A copy left by an editor that no longer runs, locked by this one for as long as it is held, so
// that two editors started together never both offer it.
class LeftRecoveryCopy {
public:
    LeftRecoveryCopy(QString path, std::unique_ptr<QLockFile> lock);
    LeftRecoveryCopy(LeftRecoveryCopy&&) noexcept;
    LeftRecoveryCopy& operator=(LeftRecoveryCopy&&) noexcept;
    // Leaves the copy where it is, for a later start.
    ~LeftRecoveryCopy();

    const QString& path() const { return Path_; }
    Result<RecoveryDocument> read() const;
    // The copy goes, with its lock.
    void remove();

private:
    QString Path_;
    std::unique_ptr<QLockFile> Lock_;
};

// The copies in the folder whose editors no longer run, the oldest first. Locks that outlived
// their editor without a copy beside them are cleared away.
std::vector<LeftRecoveryCopy> leftRecoveryCopies(const QString& folder);
