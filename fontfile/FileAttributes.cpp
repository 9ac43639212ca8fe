#include "fontfile/FileAttributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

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
std::optional<QString> readAttributesOf(const SaveTarget& target, Attributes* attributes)
{
    const UniqueFd old(::openat(target.folder.get(), target.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!old.valid())
        return systemError(errno);
    const std::string self = "/proc/self/fd/" + std::to_string(old.get());
    std::string list;
    const int listError = readSized(
        [&self](char* buffer, std::size_t size) { return ::listxattr(self.c_str(), buffer, size); }, &list);
    if (unsupported(listError))
        return std::nullopt;
    if (listError != 0)
        return systemError(listError);
    for (const std::string& name : splitNames(list)) {
        std::string value;
        const int error = readSized(
            [&self, &name](char* buffer, std::size_t size) { return ::getxattr(self.c_str(), name.c_str(), buffer, size); },
            &value);
        if (error != 0)
            return QStringLiteral("attribute %1: %2").arg(QString::fromStdString(name), systemError(error));
        (*attributes)[name] = value;
    }
    return std::nullopt;
}

// A new file can be given attributes the old one lacks, such as an ACL from its folder's default.
std::optional<QString> writeAttributes(int file, const Attributes& wanted)
{
    std::string list;
    const int listError = readSized([file](char* buffer, std::size_t size) { return ::flistxattr(file, buffer, size); }, &list);
    if (listError != 0 && !unsupported(listError))
        return systemError(listError);
    if (listError != 0)
        list.clear();
    for (const std::string& name : splitNames(list)) {
        if (!wanted.contains(name) && ::fremovexattr(file, name.c_str()) != 0)
            return QStringLiteral("cannot remove attribute %1: %2").arg(QString::fromStdString(name), systemError(errno));
    }
    for (const auto& [name, value] : wanted) {
        if (::fsetxattr(file, name.c_str(), value.data(), value.size(), 0) != 0)
            return QStringLiteral("cannot set attribute %1: %2").arg(QString::fromStdString(name), systemError(errno));
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> carryOverAttributes(const SaveTarget& target, int newFile)
{
    const struct stat& old = *target.existing;
    Attributes attributes;
    if (const auto failure = readAttributesOf(target, &attributes))
        return QStringLiteral("cannot read the attributes of %1: %2").arg(target.describe(), *failure);

    // A change of owner clears setuid, setgid and file capabilities, so it comes first.
    struct stat now {};
    if (::fstat(newFile, &now) != 0)
        return systemError(errno);
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(newFile, old.st_uid, old.st_gid) != 0)
        return QStringLiteral("cannot give the new file owner %1 and group %2: %3")
            .arg(old.st_uid)
            .arg(old.st_gid)
            .arg(systemError(errno));
    if (const auto failure = writeAttributes(newFile, attributes))
        return failure;
    // Setting an ACL also sets the group bits, so the mode is last.
    if (::fchmod(newFile, old.st_mode & 07777) != 0)
        return QStringLiteral("cannot set mode %1: %2").arg(old.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(systemError(errno));

    // The system drops setgid silently for a group its caller is not in: look at what came out.
    if (::fstat(newFile, &now) != 0)
        return systemError(errno);
    if ((now.st_mode & 07777) != (old.st_mode & 07777) || now.st_uid != old.st_uid || now.st_gid != old.st_gid)
        return QStringLiteral("the new file came out with mode %1, owner %2, group %3")
            .arg(now.st_mode & 07777, 4, 8, QLatin1Char('0'))
            .arg(now.st_uid)
            .arg(now.st_gid);
    return std::nullopt;
}
