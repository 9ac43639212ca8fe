// The file library's calls of a POSIX system (Linux): the only file of it that calls the system.

#include "Platform.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;
// The kernel gives up on longer chains with ELOOP; so do we.
constexpr int MaxLinkDepth = 40;
// Enough tries that only a folder full of our own leftovers could exhaust them.
constexpr int NameTries = 100;

std::string systemError(int error)
{
    return std::strerror(error);
}

int fd(const File& file)
{
    return static_cast<int>(file.handle());
}

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// A lock of the whole file through the open file description: it is this open file's, not the
// process's, so two saves in one program exclude each other too, and closing the file ends it.
// F_OFD_SETLKW cannot be told to stop waiting without a signal handler of the whole process;
// asking again with short pauses bounds the wait instead.
Result<void> lockWithin(int file, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::fcntl(file, F_OFD_SETLK, &lock) == 0)
            return {};
        if (errno == EINTR)
            continue;
        // A file system without locks (some network and FUSE ones) still loads and saves.
        if (errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP)
            return {};
        if (errno != EAGAIN && errno != EACCES)
            return failure("cannot lock: " + systemError(errno));
        if (std::chrono::steady_clock::now() >= deadline)
            return failure("another program is writing it (still locked after "
                           + std::to_string(LockWait.count()) + " seconds)");
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

std::pair<std::string, std::string> splitFolderAndName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    if (slash == 0)
        return {"/", path.substr(1)};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// The outermost folder of the path that is not there, so that a message names the one to make.
std::string firstMissingFolder(std::string folder)
{
    for (;;) {
        const auto [parent, name] = splitFolderAndName(folder);
        struct stat status {};
        if (parent == folder || name.empty() || ::stat(parent.c_str(), &status) == 0)
            return folder;
        folder = parent;
    }
}

std::unexpected<Error> folderProblem(const std::string& folder, int error)
{
    if (error == ENOENT)
        return failure("folder " + firstMissingFolder(folder) + " does not exist");
    return failure("cannot write to folder " + folder + ": " + systemError(error));
}

// Searching is all a folder without read permission allows: enough for every step but its sync.
Result<Folder> openFolder(const std::string& path)
{
    char real[PATH_MAX];
    if (!::realpath(path.c_str(), real))
        return folderProblem(path, errno);
    Folder folder;
    folder.realPath = real;
    int handle = ::open(real, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    folder.canSync = handle >= 0;
    if (handle < 0 && errno == EACCES)
        handle = ::open(real, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return failure("cannot write to folder " + std::string(real) + ": " + systemError(errno));
    folder.handle = File(handle);
    return folder;
}

ExistingFile existingFrom(const struct stat& status)
{
    ExistingFile existing;
    existing.kind = S_ISREG(status.st_mode)   ? ExistingFile::Kind::Regular
                    : S_ISDIR(status.st_mode) ? ExistingFile::Kind::Folder
                                              : ExistingFile::Kind::Other;
    existing.links = status.st_nlink;
    existing.identity = identityOf(status);
    return existing;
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

using Attributes = std::map<std::string, std::string>;

bool unsupported(int error)
{
    return error == ENOTSUP || error == ENOSYS;
}

// Reads a list or a value whose length is known only by asking first; it may grow in between.
// Gives 0 or the error number.
int readSized(const std::function<ssize_t(char*, std::size_t)>& read, std::string* into)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return errno;
        into->resize(static_cast<std::size_t>(size));
        const ssize_t got = read(into->data(), into->size());
        if (got >= 0) {
            into->resize(static_cast<std::size_t>(got));
            return 0;
        }
        if (errno != ERANGE)
            return errno;
    }
    return ERANGE;
}

std::vector<std::string> splitNames(const std::string& list)
{
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = list.find('\0', start);
        names.push_back(list.substr(start, end - start));
        start = end == std::string::npos ? list.size() : end + 1;
    }
    return names;
}

// The old file may be unreadable to us (mode 0200), so it is reached through a path-only
// descriptor and the system's name for it, which the path calls accept.
Result<Attributes> readAttributes(int old)
{
    const std::string self = "/proc/self/fd/" + std::to_string(old);
    Attributes attributes;
    std::string list;
    const int listError = readSized(
        [&self](char* buffer, std::size_t size) { return ::listxattr(self.c_str(), buffer, size); }, &list);
    if (unsupported(listError))
        return attributes;
    if (listError != 0)
        return failure(systemError(listError));
    for (const std::string& name : splitNames(list)) {
        std::string value;
        const int error = readSized(
            [&self, &name](char* buffer, std::size_t size) { return ::getxattr(self.c_str(), name.c_str(), buffer, size); },
            &value);
        if (error != 0)
            return failure("attribute " + name + ": " + systemError(error));
        attributes[name] = value;
    }
    return attributes;
}

// A new file can be given attributes the old one lacks, such as an ACL from its folder's default.
Result<void> writeAttributes(int file, const Attributes& wanted)
{
    std::string list;
    const int listError = readSized([file](char* buffer, std::size_t size) { return ::flistxattr(file, buffer, size); }, &list);
    if (listError != 0 && !unsupported(listError))
        return failure(systemError(listError));
    if (listError != 0)
        list.clear();
    for (const std::string& name : splitNames(list)) {
        if (!wanted.contains(name) && ::fremovexattr(file, name.c_str()) != 0)
            return failure("cannot remove attribute " + name + ": " + systemError(errno));
    }
    for (const auto& [name, value] : wanted) {
        if (::fsetxattr(file, name.c_str(), value.data(), value.size(), 0) != 0)
            return failure("cannot set attribute " + name + ": " + systemError(errno));
    }
    return {};
}

std::string octal(mode_t mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::string randomHiddenName()
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char noise[6] {};
    std::size_t got = 0;
    while (got < sizeof noise) {
        const ssize_t part = ::getrandom(noise + got, sizeof noise - got, 0);
        if (part > 0)
            got += static_cast<std::size_t>(part);
        else if (errno != EINTR)
            break;
    }
    std::string name = ".dravik-";
    for (const unsigned char byte : noise)
        name += Letters[byte % (sizeof Letters - 1)];
    return name;
}

} // namespace

File::~File()
{
    if (isOpen())
        ::close(fd(*this));
}

File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, Closed)) {}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        if (isOpen())
            ::close(fd(*this));
        handle_ = std::exchange(other.handle_, Closed);
    }
    return *this;
}

Result<void> File::close()
{
    const int handle = static_cast<int>(std::exchange(handle_, Closed));
    if (handle >= 0 && ::close(handle) != 0 && errno != EINTR)
        return failure(systemError(errno));
    return {};
}

std::filesystem::path SaveTarget::fullPath() const
{
    return folder.realPath / name;
}

Result<File> openForReading(const std::filesystem::path& path)
{
    // Opening a FIFO without O_NONBLOCK waits for a writer, maybe for good; the type is known
    // only once it is open, and anything but a regular file is refused before a single read.
    File file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen())
        return failure(errno == ENOENT ? "no such file" : systemError(errno));
    struct stat status {};
    if (::fstat(fd(file), &status) != 0)
        return failure(systemError(errno));
    if (S_ISDIR(status.st_mode))
        return failure("is a folder");
    if (!S_ISREG(status.st_mode))
        return failure("is not a regular file");
    if (auto locked = lockWithin(fd(file), F_RDLCK); !locked)
        return std::unexpected(locked.error());
    return file;
}

Result<std::size_t> readAt(const File& file, std::span<std::uint8_t> bytes, std::uint64_t offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd(file), bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return failure(systemError(errno) + " reading at offset " + std::to_string(offset));
    }
}

Result<void> writeAllAt(const File& file, std::span<const std::uint8_t> bytes, std::uint64_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t length = std::min(ChunkSize, bytes.size() - done);
        const ssize_t written = ::pwrite(fd(file), bytes.data() + done, length, static_cast<off_t>(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return failure(systemError(errno) + " at offset " + std::to_string(offset + done));
        if (written == 0)
            return failure("nothing written at offset " + std::to_string(offset + done));
        done += static_cast<std::size_t>(written);
    }
    return {};
}

Result<void> setLength(const File& file, std::uint64_t length)
{
    if (::ftruncate(fd(file), static_cast<off_t>(length)) != 0)
        return failure("cannot set the length: " + systemError(errno));
    return {};
}

Result<void> syncFile(const File& file)
{
    if (::fsync(fd(file)) != 0)
        return failure("cannot sync: " + systemError(errno));
    return {};
}

Result<SaveTarget> resolveSaveTarget(const std::filesystem::path& path)
{
    std::string current = path.native();
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        auto [folderPart, name] = splitFolderAndName(current);
        auto folder = openFolder(folderPart);
        if (!folder)
            return std::unexpected(folder.error());
        if (name.empty() || name == "." || name == "..")
            return failure(current + " is a folder");
        SaveTarget target {std::move(*folder), name, std::nullopt};

        struct stat status {};
        if (::fstatat(fd(target.folder.handle), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                return target;
            return failure("cannot reach " + messagePath(target.fullPath()) + ": " + systemError(errno));
        }
        if (!S_ISLNK(status.st_mode)) {
            target.existing = existingFrom(status);
            return target;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlinkat(fd(target.folder.handle), name.c_str(), link, sizeof link);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof link)
            return failure("cannot read link " + messagePath(target.fullPath()) + ": "
                           + systemError(length < 0 ? errno : ENAMETOOLONG));
        const std::string linkTarget(link, static_cast<std::size_t>(length));
        current = linkTarget.starts_with('/') ? linkTarget : target.folder.realPath.native() + '/' + linkTarget;
    }
    return failure(messagePath(path) + ": too many levels of symbolic links");
}

Result<void> checkWritable(const SaveTarget& target)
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

Result<NewFile> createHiddenFile(const Folder& folder, bool privateToOwner)
{
    for (int attempt = 0; attempt < NameTries; ++attempt) {
        std::string name = randomHiddenName();
        const int handle = ::openat(fd(folder.handle), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                    privateToOwner ? 0600 : 0666);
        if (handle >= 0)
            return NewFile {File(handle), std::move(name)};
        if (errno != EEXIST)
            return failure(systemError(errno));
    }
    return failure("no free hidden name after " + std::to_string(NameTries) + " tries");
}

Result<void> carryOverAttributes(const SaveTarget& target, const File& newFile)
{
    const std::string described = messagePath(target.fullPath());
    const File oldFile(::openat(fd(target.folder.handle), target.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat old {};
    if (!oldFile.isOpen() || ::fstat(fd(oldFile), &old) != 0)
        return failure("cannot read the attributes of " + described + ": " + systemError(errno));
    const auto attributes = readAttributes(fd(oldFile));
    if (!attributes)
        return failure("cannot read the attributes of " + described + ": " + attributes.error().message);

    // A change of owner clears setuid, setgid and file capabilities, so it comes first.
    const int file = fd(newFile);
    struct stat now {};
    if (::fstat(file, &now) != 0)
        return failure(systemError(errno));
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(file, old.st_uid, old.st_gid) != 0)
        return failure("cannot give the new file owner " + std::to_string(old.st_uid) + " and group "
                       + std::to_string(old.st_gid) + ": " + systemError(errno));
    if (auto written = writeAttributes(file, *attributes); !written)
        return written;
    // Setting an ACL also sets the group bits, so the mode is last.
    if (::fchmod(file, old.st_mode & 07777) != 0)
        return failure("cannot set mode " + octal(old.st_mode) + ": " + systemError(errno));

    // The system drops setgid silently for a group its caller is not in: look at what came out.
    if (::fstat(file, &now) != 0)
        return failure(systemError(errno));
    if ((now.st_mode & 07777) != (old.st_mode & 07777) || now.st_uid != old.st_uid || now.st_gid != old.st_gid)
        return failure("the new file came out with mode " + octal(now.st_mode) + ", owner " + std::to_string(now.st_uid)
                       + ", group " + std::to_string(now.st_gid));
    return {};
}

Result<File> lockExisting(const SaveTarget& target, LockPurpose purpose)
{
    const std::string described = messagePath(target.fullPath());
    const int folder = fd(target.folder.handle);
    const int access = purpose == LockPurpose::ForRewrite ? O_RDWR : O_WRONLY;
    // Another save may replace the file while this one waits for its lock: the lock that counts
    // is the one on the file the name leads to once it is held.
    for (int attempt = 0; attempt < NameTries; ++attempt) {
        File file(::openat(folder, target.name.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file.isOpen())
            return failure("cannot open " + described + ": " + systemError(errno));
        struct stat opened {};
        if (::fstat(fd(file), &opened) != 0 || !S_ISREG(opened.st_mode))
            return failure(described + " changed while it was being saved");
        if (auto locked = lockWithin(fd(file), F_WRLCK); !locked)
            return failure("cannot lock " + described + ": " + locked.error().message);
        struct stat named {};
        if (::fstatat(folder, target.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && identityOf(named) == identityOf(opened))
            return file;
    }
    return failure(described + " keeps being replaced by other programs");
}

Result<void> renameOver(const Folder& folder, const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat(fd(folder.handle), from.c_str(), fd(folder.handle), to.c_str()) != 0)
        return failure("could not rename over " + messagePath(folder.realPath / to) + ": " + systemError(errno));
    return {};
}

Result<void> removeFile(const Folder& folder, const std::filesystem::path& name)
{
    if (::unlinkat(fd(folder.handle), name.c_str(), 0) != 0)
        return failure("cannot delete " + messagePath(folder.realPath / name) + ": " + systemError(errno));
    return {};
}

Result<void> syncFolder(const Folder& folder)
{
    if (folder.canSync && ::fsync(fd(folder.handle)) != 0)
        return failure("could not sync folder: " + systemError(errno));
    return {};
}

void ignoreFileSizeSignal()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace platform
