// Gives a replacing file what the old one had: owner, group, mode, extended attributes, the ACL.

#include "PosixPlatform.h"

#include <sys/xattr.h>
#include <unistd.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

using namespace posix;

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

} // namespace

Result<void> SystemPlatform::carryOverAttributes(const SaveTarget& target, const File& newFile) const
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

} // namespace platform
