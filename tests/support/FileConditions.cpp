/*
 * Puts a test under conditions that make saving or loading hard: a full disk, an immutable file, a
 * file size limit, another user, a FIFO in place of a file. mountSmallTmpfs, setImmutable and the
 * set-up in runInChild return a refusal as text, while fillFileSystem, ScopedFileSizeLimit and
 * FedFifo throw. runInChild and FedFifo both fork: the first waits for its child and turns the
 * pipe's text and the exit status into an outcome, the second leaves its child feeding the FIFO
 * until the destructor kills it.
 */
#include "FileConditions.h"

#include "FileTree.h"

#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace {

// Reads errno, so call it straight after the failing call, before a close or another system call
// can overwrite the value.
std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Writes blocks of the given size until the file system is full; the partial block before the
// first failure is kept, so the next, smaller size picks up where this one stopped.
void writeUntilFull(int fd, std::size_t blockSize)
{
    const std::string block(blockSize, 'F');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // A full disk is the wanted end of the loop. Another error, such as EFBIG under a file size
    // limit, would leave room on the disk and the test would prove nothing.
    if (errno != ENOSPC)
        throw std::runtime_error(systemError("filling the file system"));
}

} // namespace

std::optional<std::string> mountSmallTmpfs(const QString& folder, int sizeKib)
{
    const std::string options = "size=" + std::to_string(sizeKib) + "k";
    // Mounting needs privileges an ordinary user lacks, so a refusal is returned as a reason to
    // skip.
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.c_str()) != 0)
        return systemError("mounting a tmpfs is not allowed here");
    return std::nullopt;
}

// MNT_DETACH takes the mount out of the tree at once, even while files on it are still open. A
// failure is ignored.
void unmount(const QString& folder)
{
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

void fillFileSystem(const QString& fillerPath)
{
    const int fd = ::open(QFile::encodeName(fillerPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        throw std::runtime_error(systemError("creating the filler"));
    // Big blocks cover the bulk quickly; single bytes then use up a remainder too small for them.
    writeUntilFull(fd, 4096);
    writeUntilFull(fd, 1);
    ::close(fd);
}

std::optional<std::string> setImmutable(const QString& path, bool immutable)
{
    // Read-only, because an immutable file refuses to be opened for writing and the attribute
    // could then not be cleared. O_NONBLOCK keeps the open from waiting for a writer if the path
    // is a FIFO.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return systemError("opening for the immutable attribute");
    int flags = 0;
    std::optional<std::string> failure;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        failure = systemError("this file system has no file attributes");
    } else {
        // Changes the one bit in the flags just read, since FS_IOC_SETFLAGS replaces the whole set
        // and would drop the file's other attributes.
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            failure = systemError("the immutable attribute cannot be set here");
    }
    ::close(fd);
    return failure;
}

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes)
{
    if (::getrlimit(RLIMIT_FSIZE, &previousLimit_) != 0)
        throw std::runtime_error(systemError("reading the file size limit"));
    // Only the soft limit goes down. Keeping the hard limit lets the destructor raise the soft one
    // again without privileges.
    const rlimit lowered {bytes, previousLimit_.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0)
        throw std::runtime_error(systemError("lowering the file size limit"));
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
}

std::variant<ChildOutcome, std::string> runInChild(const ChildConditions& conditions,
                                                   const std::function<bool(QString* why)>& work)
{
    const passwd* nobody = nullptr;
    if (conditions.asNobody) {
        if (::geteuid() != 0)
            return std::string("becoming nobody needs root");
        nobody = ::getpwnam("nobody");
        if (!nobody)
            return std::string("there is no user nobody");
    }
    int channel[2];
    if (::pipe(channel) != 0)
        return systemError("pipe");

    // The child reports through its exit code: 0 true, 1 false, 2 it could not set up, 3 it
    // could not report.
    const pid_t child = ::fork();
    if (child < 0)
        return systemError("fork");
    if (child == 0) {
        ::close(channel[0]);
        ::signal(SIGXFSZ, SIG_DFL);
        if (conditions.fileSizeLimit) {
            // The hard limit drops too, so that work cannot raise the limit again without
            // privileges.
            const rlimit lowered {*conditions.fileSizeLimit, *conditions.fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0)
                ::_exit(2);
        }
        // The order matters: once the user id is no longer root's, changing the groups would be
        // refused. Setting the real, effective and saved ids together leaves no root id to switch
        // back to.
        if (nobody
            && (::setgroups(0, nullptr) != 0 || ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0
                || ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0))
            ::_exit(2);
        QString why;
        // Runs on the child's copy of memory: variables that work changes stay unchanged in the
        // parent, which sees just the result, the text and effects outside the process, such as
        // files.
        const bool result = work(&why);
        const QByteArray text = why.toUtf8();
        const bool reported = ::write(channel[1], text.constData(), text.size()) == text.size();
        ::_exit(reported ? (result ? 0 : 1) : 3);
    }

    ::close(channel[1]);
    QByteArray text;
    char buffer[512];
    // Must come before waitpid: a text larger than the pipe's buffer would block the child in
    // write while the parent waited for its exit. The loop ends when the child's write end closes,
    // which is why the parent closed its own copy first.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return systemError("waitpid");
    // The text is written after work returns, so it is empty when the signal struck during work,
    // as SIGXFSZ does on a write past the limit.
    if (WIFSIGNALED(status))
        return ChildOutcome {false, QString::fromUtf8(text), WTERMSIG(status)};
    if (WEXITSTATUS(status) == 2)
        return std::string("the child could not take on its conditions");
    if (WEXITSTATUS(status) > 1)
        throw std::runtime_error("the child could not report back");
    return ChildOutcome {WEXITSTATUS(status) == 0, QString::fromUtf8(text), 0};
}

FedFifo::FedFifo(const QString& path, const Bytes& bytes)
{
    makeFifo(path);
    // Encoded before the fork, because the child of a threaded process must not allocate memory.
    const QByteArray name = QFile::encodeName(path);
    writer_ = ::fork();
    if (writer_ < 0)
        throw std::runtime_error(systemError("fork"));
    if (writer_ == 0) {
        // Waits for a reader; only calls that are safe in a child of a threaded process.
        const int fd = ::open(name.constData(), O_WRONLY);
        if (fd >= 0) {
            // A pipe may take fewer bytes than offered, so done moves on by what was accepted
            // until the whole content is through.
            for (std::size_t done = 0; done < bytes.size();) {
                const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (written <= 0)
                    break;
                done += static_cast<std::size_t>(written);
            }
            ::close(fd);
        }
        ::_exit(0);
    }
}

// SIGKILL also ends a child still blocked in open because no reader came, and waitpid then reaps
// it. The constructor throws when fork fails, so writer_ is not -1 here, which kill would take as
// every process it may signal.
FedFifo::~FedFifo()
{
    ::kill(writer_, SIGKILL);
    ::waitpid(writer_, nullptr, 0);
}
