// The file library's calls of a POSIX system (Linux) on files, locks and folder entries; with
// PosixSaveTarget.cpp and PosixAttributes.cpp the only files of it that call the system.

#include "PosixPlatform.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

namespace platform {

namespace posix {

std::string systemError(int error)
{
    return std::strerror(error);
}

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

ExistingFile existingFrom(const struct stat& status)
{
    ExistingFile existing;
    existing.kind = S_ISREG(status.st_mode)   ? ExistingFile::Kind::Regular
                    : S_ISDIR(status.st_mode) ? ExistingFile::Kind::Folder
                                              : ExistingFile::Kind::Other;
    existing.links = status.st_nlink;
    existing.identity = identityOf(status);
    existing.ours = status.st_uid == ::geteuid();
    existing.trusted = existing.ours || status.st_uid == 0;
    return existing;
}

} // namespace posix

using namespace posix;

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;
// Enough tries that only a folder full of our own leftovers could exhaust them.
constexpr int NameTries = 100;

constexpr char TemporaryPrefix[] = ".dravik-";
constexpr std::size_t TemporaryNoise = 6;
constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

sigset_t endingSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

// A signal that asks the program to end has come while SignalsHeldBack keeps it waiting.
bool endingSignalWaits()
{
    sigset_t waiting;
    if (::sigpending(&waiting) != 0)
        return false;
    return sigismember(&waiting, SIGINT) == 1 || sigismember(&waiting, SIGTERM) == 1 || sigismember(&waiting, SIGHUP) == 1;
}

bool withoutLocks(int error)
{
    return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP;
}

// A lock of the whole file through the open file description: it is this open file's, not the
// process's, so two saves in one program exclude each other too, and closing the file ends it.
// F_OFD_SETLKW cannot be told to stop waiting without a signal handler of the whole process;
// asking again with short pauses bounds the wait instead.
Result<void> lockWithin(int file, short type, Deadline deadline)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::fcntl(file, F_OFD_SETLK, &lock) == 0)
            return {};
        if (errno == EINTR)
            continue;
        // A file system without locks (some network and FUSE ones) still loads and saves.
        if (withoutLocks(errno))
            return {};
        if (errno != EAGAIN && errno != EACCES)
            return failure("cannot lock: " + systemError(errno));
        if (endingSignalWaits())
            return failure("interrupted by a signal to end");
        if (std::chrono::steady_clock::now() >= deadline)
            return failure("another program is writing it (still locked after " + std::to_string(LockWait.count())
                           + " seconds)");
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

std::string randomHiddenName()
{
    unsigned char noise[TemporaryNoise] {};
    std::size_t got = 0;
    while (got < sizeof noise) {
        const ssize_t part = ::getrandom(noise + got, sizeof noise - got, 0);
        if (part > 0)
            got += static_cast<std::size_t>(part);
        else if (errno != EINTR)
            break;
    }
    std::string name = TemporaryPrefix;
    for (const unsigned char byte : noise)
        name += Letters[byte % (sizeof Letters - 1)];
    return name;
}

bool isTemporaryName(std::string_view name)
{
    if (!name.starts_with(TemporaryPrefix) || name.size() != sizeof TemporaryPrefix - 1 + TemporaryNoise)
        return false;
    return name.substr(sizeof TemporaryPrefix - 1).find_first_not_of(Letters) == std::string_view::npos;
}

Result<void> renameEntry(const Folder& folder, const std::filesystem::path& from, const std::filesystem::path& to,
                         OnExisting onExisting)
{
    const int handle = fd(folder.handle);
    const std::string described = messagePath(folder.realPath / to);
    if (onExisting == OnExisting::Replace) {
        if (::renameat(handle, from.c_str(), handle, to.c_str()) != 0)
            return failure("could not rename over " + described + ": " + systemError(errno));
        return {};
    }
    if (::renameat2(handle, from.c_str(), handle, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    int error = errno;
    // A file system without the flag: a second name that cannot be made over an existing one,
    // then the first name goes.
    if (error == EINVAL || error == ENOSYS) {
        if (::linkat(handle, from.c_str(), handle, to.c_str(), 0) == 0) {
            (void)::unlinkat(handle, from.c_str(), 0);
            return {};
        }
        error = errno;
    }
    if (error == EEXIST)
        return failure(described + " already exists", ErrorKind::AlreadyExists);
    return failure("could not rename to " + described + ": " + systemError(error));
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

Result<File> SystemPlatform::openForReading(const std::filesystem::path& path, Deadline deadline) const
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
    if (auto locked = lockWithin(fd(file), F_RDLCK, deadline); !locked)
        return std::unexpected(locked.error());
    return file;
}

Result<std::size_t> SystemPlatform::readAt(const File& file, std::span<std::uint8_t> bytes, std::uint64_t offset) const
{
    for (;;) {
        const ssize_t got = ::pread(fd(file), bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return failure(systemError(errno) + " reading at offset " + std::to_string(offset));
    }
}

Result<void> SystemPlatform::writeAllAt(const File& file, std::span<const std::uint8_t> bytes, std::uint64_t offset) const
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

Result<void> SystemPlatform::setLength(const File& file, std::uint64_t length) const
{
    if (::ftruncate(fd(file), static_cast<off_t>(length)) != 0)
        return failure("cannot set the length: " + systemError(errno));
    return {};
}

Result<void> SystemPlatform::syncFile(const File& file) const
{
    if (::fsync(fd(file)) != 0)
        return failure("cannot sync: " + systemError(errno));
    return {};
}

Result<ExistingFile> SystemPlatform::describe(const File& file) const
{
    struct stat status {};
    if (::fstat(fd(file), &status) != 0)
        return failure(systemError(errno));
    return existingFrom(status);
}

Result<NewFile> SystemPlatform::createHiddenFile(const Folder& folder, bool privateToOwner) const
{
    for (int attempt = 0; attempt < NameTries; ++attempt) {
        std::string name = randomHiddenName();
        File file(::openat(fd(folder.handle), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           privateToOwner ? 0600 : 0666));
        if (!file.isOpen() && errno == EEXIST)
            continue;
        if (!file.isOpen())
            return failure(systemError(errno));
        // Between its creation and its lock another save may have taken the file for a dead
        // one's leftover and removed it: then it is given up for a new name.
        const auto locked = tryLock(file);
        if (!locked)
            return std::unexpected(locked.error());
        struct stat status {};
        if (*locked == LockAttempt::Held || ::fstat(fd(file), &status) != 0 || !names(folder, name, identityOf(status)))
            continue;
        // A second descriptor of the same open file shares its lock, which ends only with both.
        File guard(::fcntl(fd(file), F_DUPFD_CLOEXEC, 0));
        if (!guard.isOpen())
            return failure(systemError(errno));
        return NewFile {std::move(file), std::move(name), std::move(guard)};
    }
    return failure("no free hidden name after " + std::to_string(NameTries) + " tries");
}

Result<File> SystemPlatform::lockExisting(const SaveTarget& target, LockPurpose purpose, Deadline deadline) const
{
    const std::string described = messagePath(target.fullPath());
    const int folder = fd(target.folder.handle);
    const int access = purpose == LockPurpose::ForRewrite ? O_RDWR : O_WRONLY;
    // Another save may replace the file while this one waits for its lock: the lock that counts
    // is the one on the file the name leads to once it is held. The deadline bounds the whole.
    for (;;) {
        File file(::openat(folder, target.name.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file.isOpen())
            return failure("cannot open " + described + ": " + systemError(errno));
        struct stat opened {};
        if (::fstat(fd(file), &opened) != 0 || !S_ISREG(opened.st_mode))
            return failure(described + " changed while it was being saved");
        if (auto locked = lockWithin(fd(file), F_WRLCK, deadline); !locked)
            return failure("cannot lock " + described + ": " + locked.error().message);
        if (names(target.folder, target.name, identityOf(opened)))
            return file;
        if (std::chrono::steady_clock::now() >= deadline)
            return failure(described + " keeps being replaced by other programs");
    }
}

Result<std::optional<File>> SystemPlatform::openEntry(const Folder& folder, const std::filesystem::path& name) const
{
    File file(::openat(fd(folder.handle), name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.isOpen())
        return std::optional<File>(std::move(file));
    if (errno == ENOENT)
        return std::optional<File>();
    return failure("cannot open " + messagePath(folder.realPath / name) + ": " + systemError(errno));
}

Result<Platform::LockAttempt> SystemPlatform::tryLock(const File& file) const
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(fd(file), F_OFD_SETLK, &lock) == 0)
            return LockAttempt::Taken;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EACCES)
            return LockAttempt::Held;
        if (withoutLocks(errno))
            return LockAttempt::Unsupported;
        return failure("cannot lock: " + systemError(errno));
    }
}

bool SystemPlatform::names(const Folder& folder, const std::filesystem::path& name, const FileIdentity& identity) const
{
    struct stat status {};
    return ::fstatat(fd(folder.handle), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && identityOf(status) == identity;
}

Result<std::vector<std::filesystem::path>> SystemPlatform::temporaryNames(const Folder& folder) const
{
    std::vector<std::filesystem::path> found;
    // A folder we may only search cannot be listed: its leftovers stay.
    const int listing = ::openat(fd(folder.handle), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return found;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return failure("cannot list " + messagePath(folder.realPath) + ": " + systemError(errno));
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (isTemporaryName(entry->d_name))
            found.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    return found;
}

Result<void> SystemPlatform::rename(const Folder& folder, NewFile& file, const std::filesystem::path& to,
                                   OnExisting onExisting) const
{
    auto renamed = renameEntry(folder, file.name, to, onExisting);
    if (renamed)
        file.name = to;
    return renamed;
}

Result<void> SystemPlatform::removeFile(const Folder& folder, const std::filesystem::path& name) const
{
    if (::unlinkat(fd(folder.handle), name.c_str(), 0) != 0)
        return failure("cannot delete " + messagePath(folder.realPath / name) + ": " + systemError(errno));
    return {};
}

Result<void> SystemPlatform::syncFolder(const Folder& folder) const
{
    if (folder.canSync && ::fsync(fd(folder.handle)) != 0)
        return failure("could not sync folder: " + systemError(errno));
    return {};
}

const Platform& systemPlatform()
{
    static const SystemPlatform system;
    return system;
}

SignalsHeldBack::SignalsHeldBack()
{
    const sigset_t signals = endingSignals();
    ::pthread_sigmask(SIG_BLOCK, &signals, &previous_);
}

SignalsHeldBack::~SignalsHeldBack()
{
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void ignoreFileSizeSignal()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace platform
