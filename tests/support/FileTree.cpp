/*
 * Builds the entries of a test folder and records their state, so that a test can compare a folder
 * before and after a save. snapshotTree walks the folder and has entryOf describe what it finds,
 * with typeOf, attributesOf and contentOf supplying the parts; fileEntry and linkEntry build the
 * same record by hand as an expectation. The make functions and setMode throw through fail or
 * directly, while makeCharacterDevice, setOwner, setAttribute and setAcl return the reason for a
 * refusal. Both ways of reporting read errno, so they must directly follow the failing call.
 */
#include "FileTree.h"

#include "FileBytes.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, const QString& path)
{
    throw std::runtime_error(std::string(what) + " " + path.toStdString() + ": " + std::strerror(errno));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

std::string typeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return "file";
    if (S_ISDIR(mode))
        return "folder";
    if (S_ISLNK(mode))
        return "link";
    if (S_ISFIFO(mode))
        return "fifo";
    if (S_ISSOCK(mode))
        return "socket";
    if (S_ISCHR(mode))
        return "character device";
    if (S_ISBLK(mode))
        return "block device";
    return "unknown";
}

// Makes binary attribute values printable: the bytes 1 and 255 become "01ff". Taking them as
// unsigned char keeps a byte above 127 from being sign-extended into more than two digits.
std::string hex(const std::string& value)
{
    std::string text;
    char digits[3];
    for (const unsigned char byte : value) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

std::map<std::string, std::string> attributesOf(const QByteArray& path)
{
    std::map<std::string, std::string> attributes;
    // The first call, without a buffer, asks for the length of the name list. A file system
    // without attributes and an entry that has none both give an empty map.
    const ssize_t size = ::llistxattr(path.constData(), nullptr, 0);
    if (size <= 0)
        return attributes;
    std::string list(static_cast<std::size_t>(size), '\0');
    list.resize(static_cast<std::size_t>(std::max<ssize_t>(0, ::llistxattr(path.constData(), list.data(), list.size()))));
    // The names lie end to end, each closed by a NUL. For "user.a" and "user.b" the list has 14
    // bytes: start goes from 0 to 7 and then to 14, which ends the loop.
    for (std::size_t start = 0; start < list.size(); start = list.find('\0', start) + 1) {
        const std::string name = list.c_str() + start;
        // 65536 bytes is the largest attribute value Linux allows, so one call is enough without
        // asking for the size.
        std::string value(65536, '\0');
        const ssize_t got = ::lgetxattr(path.constData(), name.c_str(), value.data(), value.size());
        value.resize(static_cast<std::size_t>(std::max<ssize_t>(0, got)));
        // An unreadable value is recorded with its error, so the attribute still counts in a
        // comparison.
        attributes[name] = got < 0 ? "unreadable: " + std::string(std::strerror(errno)) : hex(value);
    }
    return attributes;
}

// Uses calls that do not follow links, so a link is described as itself and not as its target.
// FIFOs and sockets keep an empty content, since opening a FIFO to read it would wait for a
// writer.
EntrySnapshot entryOf(const QString& path)
{
    const QByteArray name = native(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        fail("cannot stat", path);
    EntrySnapshot entry {typeOf(status.st_mode), status.st_mode & 07777, status.st_uid, status.st_gid,
                         status.st_nlink, {}, attributesOf(name)};
    if (S_ISLNK(status.st_mode)) {
        char target[4096];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        if (length < 0)
            fail("cannot read link", path);
        // readlink adds no terminating NUL, so the length it returns has to bound the string.
        entry.content = std::string(target, static_cast<std::size_t>(length));
    } else if (S_ISREG(status.st_mode)) {
        entry.content = contentOf(readWholeFile(path));
    } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        entry.content = std::to_string(major(status.st_rdev)) + "," + std::to_string(minor(status.st_rdev));
    }
    // A folder's link count follows its subfolders, which the entries show anyway.
    if (S_ISDIR(status.st_mode))
        entry.links = 0;
    return entry;
}

} // namespace

// The umask takes bits away from 0755 here, as it does from the mode in makeFifo; a test that
// needs exact bits calls setMode afterwards.
void makeFolder(const QString& path)
{
    if (::mkdir(native(path).constData(), 0755) != 0)
        fail("cannot make folder", path);
}

// The target is stored as given and need not exist, which allows dangling links. The new name
// comes first here, but second in makeHardLink.
void makeLink(const QString& link, const QString& target)
{
    if (::symlink(native(target).constData(), native(link).constData()) != 0)
        fail("cannot make link", link);
}

void makeHardLink(const QString& existing, const QString& link)
{
    if (::link(native(existing).constData(), native(link).constData()) != 0)
        fail("cannot make hard link", link);
}

void makeFifo(const QString& path)
{
    if (::mkfifo(native(path).constData(), 0644) != 0)
        fail("cannot make FIFO", path);
}

void makeSocket(const QString& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = native(path);
    // The comparison keeps one byte free for the terminating NUL, which the zeroed address already
    // holds. On Linux sun_path has 108 bytes, so a path of 107 still fits.
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path.toStdString());
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        fail("cannot make socket", path);
    // bind creates the entry in the folder, and the entry stays when the descriptor is closed.
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    if (bound != 0)
        fail("cannot bind socket", path);
}

// chmod follows a link and changes its target, whereas modeOf uses lstat and reports the link's
// own bits.
void setMode(const QString& path, mode_t mode)
{
    if (::chmod(native(path).constData(), mode) != 0)
        fail("cannot change mode of", path);
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    if (::lstat(native(path).constData(), &status) != 0)
        fail("cannot stat", path);
    return status.st_mode & 07777;
}

std::optional<std::string> makeCharacterDevice(const QString& path, unsigned major, unsigned minor)
{
    if (::mknod(native(path).constData(), S_IFCHR | 0644, makedev(major, minor)) != 0)
        return systemError("making a device node is not allowed here");
    return std::nullopt;
}

// lchown changes a link itself and leaves its target alone.
std::optional<std::string> setOwner(const QString& path, uid_t owner, gid_t group)
{
    if (::lchown(native(path).constData(), owner, group) != 0)
        return systemError("giving a file to another user needs root");
    return std::nullopt;
}

// Creates the attribute or replaces its value. It follows links, unlike attributesOf, so on a link
// the value lands on the target and is missing from the link's own snapshot.
std::optional<std::string> setAttribute(const QString& path, const std::string& name, const std::string& value)
{
    if (::setxattr(native(path).constData(), name.c_str(), value.data(), value.size(), 0) != 0)
        return systemError("this file system takes no extended attribute " + name);
    return std::nullopt;
}

std::optional<std::string> setAcl(const QString& path, const QString& entries, bool isDefault)
{
    QProcess setfacl;
    QStringList arguments;
    if (isDefault)
        arguments << QStringLiteral("-d");
    // -m merges the entries into the existing ACL and leaves the others in place.
    arguments << QStringLiteral("-m") << entries << path;
    setfacl.start(QStringLiteral("setfacl"), arguments);
    // Also false when the program could not be started, so a machine without setfacl gives a
    // reason to skip.
    if (!setfacl.waitForFinished())
        return "setfacl (Debian's acl) cannot be run here: " + setfacl.errorString().toStdString();
    if (setfacl.exitStatus() != QProcess::NormalExit || setfacl.exitCode() != 0)
        return "this file system takes no ACL: " + setfacl.readAllStandardError().trimmed().toStdString();
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, const EntrySnapshot& entry)
{
    // The mode is at most 07777 in a snapshot, so four octal digits and the NUL fit; 0644 prints
    // as "0644".
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(entry.mode));
    out << entry.type << " " << mode << " owner " << entry.owner << ":" << entry.group << " links " << entry.links;
    if (!entry.content.empty())
        out << " [" << entry.content << "]";
    for (const auto& [name, value] : entry.attributes)
        out << " " << name << "=" << value;
    return out;
}

// entryOf and fileEntry both use this text, so equal bytes compare equal, and a failed comparison
// prints one short line instead of the whole file.
std::string contentOf(const Bytes& bytes)
{
    return std::to_string(bytes.size()) + " bytes, fingerprint " + std::to_string(fingerprint(bytes));
}

// Expects a single link and no extended attributes, so a file with a second hard link or an ACL
// compares unequal. Pass the permission bits alone, such as 0644, because entryOf masks the type
// away.
EntrySnapshot fileEntry(mode_t mode, const Bytes& bytes)
{
    return {"file", mode, ::geteuid(), ::getegid(), 1, contentOf(bytes), {}};
}

// Linux reports mode 0777 for symbolic links whatever the umask.
EntrySnapshot linkEntry(const std::string& target)
{
    return {"link", 0777, ::geteuid(), ::getegid(), 1, target, {}};
}

TreeSnapshot snapshotTree(const QString& root)
{
    TreeSnapshot snapshot;
    // Hidden brings in dot files, and System brings in broken links, FIFOs, sockets and devices,
    // which Qt would otherwise leave out. Links to folders are listed but not entered.
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        // Cuts off root and one slash: with root "/tmp/x", "/tmp/x/a/b" is stored as "a/b". Pass
        // root without a trailing slash, or the cut takes one character too many.
        snapshot[path.mid(root.size() + 1).toStdString()] = entryOf(path);
    }
    return snapshot;
}
