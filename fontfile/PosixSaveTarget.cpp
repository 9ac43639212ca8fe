// Finding the file a save replaces: the path walked one name at a time from an open folder, so
// that every link on the way is seen and judged here as the system's own protection of shared
// folders would judge it, whether or not that protection is switched on.

#include "PosixPlatform.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <string>

namespace platform {

using namespace posix;

namespace {

// The kernel gives up on longer chains with ELOOP; so do we.
constexpr int MaxLinkDepth = 40;

std::deque<std::string> componentsOf(const std::string& path)
{
    std::deque<std::string> components;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        components.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            return components;
        start = slash + 1;
    }
}

// Where the walk stands: an open folder, its real path, and the path as the user would read it
// (as written until a link is followed), for the message about a missing folder.
struct WalkPosition {
    File folder;
    std::filesystem::path realPath;
    std::filesystem::path shown;
};

Result<WalkPosition> startOf(const std::string& path)
{
    const bool absolute = path.starts_with('/');
    WalkPosition position;
    position.folder = File(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!position.folder.isOpen())
        return failure("cannot open the current folder: " + systemError(errno));
    if (absolute) {
        position.realPath = "/";
        position.shown = "/";
        return position;
    }
    char current[PATH_MAX];
    if (!::getcwd(current, sizeof current))
        return failure("cannot find the current folder: " + systemError(errno));
    position.realPath = current;
    return position;
}

// A link of /proc (a process's open files, its folders) leads to no name a file can be saved under.
bool inProcessFiles(int folder)
{
    struct statfs system {};
    return ::fstatfs(folder, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// The system's protected_symlinks rule: in a sticky folder that anyone may write, a link is
// followed only when its owner is the folder's owner or the one following it.
bool mayFollow(int folder, const struct stat& link)
{
    struct stat status {};
    if (::fstat(folder, &status) != 0)
        return false;
    const bool shared = (status.st_mode & S_ISVTX) && (status.st_mode & S_IWOTH);
    return !shared || link.st_uid == status.st_uid || link.st_uid == ::geteuid();
}

Result<std::string> linkTarget(const WalkPosition& at, const std::string& name, const struct stat& status)
{
    const std::string described = messagePath(at.realPath / name);
    const int folder = fd(at.folder);
    if (inProcessFiles(folder))
        return failure(described + " is a link of the system's (a process's file or folder), not a file to save to");
    if (!mayFollow(folder, status))
        return failure(described + " is a link in a folder that anyone may write to, made by another user: not followed");
    char link[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.c_str(), link, sizeof link);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof link)
        return failure("cannot read link " + described + ": " + systemError(length < 0 ? errno : ENAMETOOLONG));
    return std::string(link, static_cast<std::size_t>(length));
}

// Searching is all a folder without read permission allows: enough for every step but its sync.
Result<Folder> openedFolder(WalkPosition&& at)
{
    Folder folder;
    folder.realPath = std::move(at.realPath);
    int handle = ::openat(fd(at.folder), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    folder.canSync = handle >= 0;
    if (handle < 0 && errno == EACCES)
        handle = ::openat(fd(at.folder), ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return failure("cannot write to folder " + messagePath(folder.realPath) + ": " + systemError(errno));
    folder.handle = File(handle);
    return folder;
}

// As root faccessat() grants writing to anything, and a rename would then replace a read-only
// file or fill a read-only folder: a mode without a single write bit counts as read-only for all.
Result<void> writable(int folder, const char* name, mode_t mode)
{
    if (::faccessat(folder, name, W_OK, 0) != 0)
        return failure(systemError(errno));
    if ((mode & 0222) == 0)
        return failure("no write permission in its mode");
    return {};
}

} // namespace

Result<SaveTarget> SystemPlatform::resolveSaveTarget(const std::filesystem::path& path) const
{
    auto started = startOf(path.native());
    if (!started)
        return std::unexpected(started.error());
    WalkPosition at = std::move(*started);
    std::deque<std::string> pending = componentsOf(path.native());
    int links = 0;
    while (!pending.empty()) {
        const std::string name = std::move(pending.front());
        pending.pop_front();
        const bool last = pending.empty();
        if (name.empty() || name == "." || name == "..") {
            if (last)
                return failure(messagePath(at.shown.empty() ? at.realPath : at.shown) + " is a folder");
            if (name == "..") {
                at.folder = File(::openat(fd(at.folder), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!at.folder.isOpen())
                    return failure("cannot reach the folder above " + messagePath(at.realPath) + ": " + systemError(errno));
                at.realPath = at.realPath.parent_path();
                at.shown /= name;
            }
            continue;
        }
        struct stat status {};
        if (::fstatat(fd(at.folder), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            if (error == ENOENT && last) {
                auto folder = openedFolder(std::move(at));
                if (!folder)
                    return std::unexpected(folder.error());
                return SaveTarget {std::move(*folder), name, std::nullopt};
            }
            if (error == ENOENT)
                return failure("folder " + messagePath(at.shown / name) + " does not exist");
            return failure("cannot reach " + messagePath(at.realPath / name) + ": " + systemError(error));
        }
        if (S_ISLNK(status.st_mode)) {
            if (++links > MaxLinkDepth)
                return failure(messagePath(path) + ": too many levels of symbolic links");
            const auto target = linkTarget(at, name, status);
            if (!target)
                return std::unexpected(target.error());
            std::deque<std::string> inserted = componentsOf(*target);
            if (target->starts_with('/')) {
                auto root = startOf("/");
                if (!root)
                    return std::unexpected(root.error());
                at = std::move(*root);
                inserted.pop_front();
            } else {
                at.shown = at.realPath;
            }
            pending.insert(pending.begin(), inserted.begin(), inserted.end());
            continue;
        }
        if (last) {
            auto folder = openedFolder(std::move(at));
            if (!folder)
                return std::unexpected(folder.error());
            return SaveTarget {std::move(*folder), name, existingFrom(status)};
        }
        if (!S_ISDIR(status.st_mode))
            return failure("cannot write to folder " + messagePath(at.realPath / name) + ": " + systemError(ENOTDIR));
        File next(::openat(fd(at.folder), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.isOpen())
            return failure("cannot write to folder " + messagePath(at.realPath / name) + ": " + systemError(errno));
        at.folder = std::move(next);
        at.realPath /= name;
        at.shown /= name;
    }
    return failure(messagePath(path) + " names no file");
}

Result<void> SystemPlatform::checkWritable(const SaveTarget& target) const
{
    const int folder = fd(target.folder.handle);
    if (target.existing) {
        struct stat status {};
        if (::fstatat(folder, target.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return failure("cannot reach " + messagePath(target.fullPath()) + ": " + systemError(errno));
        if (auto problem = writable(folder, target.name.c_str(), status.st_mode); !problem)
            return failure("cannot replace " + messagePath(target.fullPath()) + ": " + problem.error().message);
    }
    struct stat status {};
    if (::fstat(folder, &status) != 0)
        return failure("cannot write to folder " + messagePath(target.folder.realPath) + ": " + systemError(errno));
    if (auto problem = writable(folder, ".", status.st_mode); !problem)
        return failure("cannot write to folder " + messagePath(target.folder.realPath) + ": " + problem.error().message);
    return {};
}

} // namespace platform
