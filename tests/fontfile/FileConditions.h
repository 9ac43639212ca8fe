#pragma once

#include <QString>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <variant>

// The conditions a save has to survive. Where this machine does not allow one, the function
// says why, so that the test can skip with that reason.

// A tmpfs of the given size on an existing folder: a disk that is easy to fill.
std::optional<std::string> mountSmallTmpfs(const QString& folder, int sizeKib);
void unmount(const QString& folder);

// Grows a filler file until its file system has no room for a single byte more.
void fillFileSystem(const QString& fillerPath);

// The immutable attribute, which refuses writing, renaming and removal even to root.
std::optional<std::string> setImmutable(const QString& path, bool immutable);

// Writes beyond the limit fail with EFBIG instead of raising SIGXFSZ, until this is destroyed.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit previousLimit_ {};
    struct sigaction previousAction_ {};
};

struct ChildOutcome {
    bool result = false;
    QString why;
};

// Runs work in a child process that has become the user nobody: how permissions look to an
// ordinary user, on a machine where the tests run as root.
std::variant<ChildOutcome, std::string> runAsNobody(const std::function<bool(QString* why)>& work);
