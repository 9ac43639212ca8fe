#pragma once

#include "Bytes.h"

#include <QString>

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>

// The conditions a save or a load has to survive. Where this machine does not allow one, the
// function says why, so that the test can skip with that reason.

// A tmpfs of the given size on an existing folder: a disk that is easy to fill.
std::optional<std::string> mountSmallTmpfs(const QString& folder, int sizeKib);
void unmount(const QString& folder);

// Grows a filler file until its file system has no room for a single byte more.
void fillFileSystem(const QString& fillerPath);

// The immutable attribute, which refuses writing, renaming and removal even to root.
std::optional<std::string> setImmutable(const QString& path, bool immutable);

// Lowers RLIMIT_FSIZE until this is destroyed. What a write beyond it does depends on SIGXFSZ,
// which is left as the process has it: the program under test has to ignore it itself.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit previousLimit_ {};
};

struct ChildOutcome {
    bool result = false;
    QString why;
    int signal = 0;  // the signal that ended the child, where one did
};

struct ChildConditions {
    bool asNobody = false;                  // how permissions look to an ordinary user, as root
    std::optional<rlim_t> fileSizeLimit;
};

// Runs work in a child process that starts as a new program does, with SIGXFSZ at its default,
// under the given conditions. A child that a signal ends is an outcome, not a skip; only
// conditions this machine cannot give (no root to become nobody) come back as a reason.
std::variant<ChildOutcome, std::string> runInChild(const ChildConditions& conditions,
                                                   const std::function<bool(QString* why)>& work);

// A FIFO whose writer, a child process, hands over the bytes to the first reader that opens it
// and then ends the stream: a reader that wrongly reads a FIFO gets a whole file, and no test
// hangs whatever the reader does. The child is stopped when this goes.
class FedFifo {
public:
    FedFifo(const QString& path, const Bytes& bytes);
    ~FedFifo();
    FedFifo(const FedFifo&) = delete;
    FedFifo& operator=(const FedFifo&) = delete;

private:
    pid_t writer_ = -1;
};
