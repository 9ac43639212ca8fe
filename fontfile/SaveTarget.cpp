/*
 * Turns the path given for a save into an open folder and a name in it, and tells why saving there
 * would fail. resolveSaveTarget follows the links itself, one per round, and keeps the last folder
 * open; whyRefused then checks the entry and the folder through that same descriptor, so a folder
 * renamed in between does not lead the checks elsewhere. Problems come back as message text, and
 * nothing is written.
 */
#include "fontfile/SaveTarget.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// The kernel gives up on longer chains with ELOOP; so do we.
constexpr int MaxLinkDepth = 40;

QString text(const QByteArray& path)
{
    return QFile::decodeName(path);
}

// "a.ttf" gives "." and "a.ttf"; "/a.ttf" gives "/" and "a.ttf", where cutting at the slash would
// leave an empty folder. A path that ends in a slash gives an empty name, which resolveSaveTarget
// reports as a folder.
std::pair<QByteArray, QByteArray> splitFolderAndName(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), path};
    if (slash == 0)
        return {QByteArrayLiteral("/"), path.mid(1)};
    return {path.left(slash), path.mid(slash + 1)};
}

// Searching is all a folder without read permission allows: enough for every step but its sync.
UniqueFd openFolder(const QByteArray& path, bool* canSync)
{
    int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    *canSync = fd >= 0;
    // O_PATH needs no read permission on the folder itself. Any other error is left in errno for
    // the caller's message.
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return UniqueFd(fd);
}

// As root faccessat() grants writing to anything, and a rename would then replace a read-only
// file or fill a read-only folder: a mode without a single write bit counts as read-only for all.
std::optional<QString> whyNotWritable(int folder, const char* name, mode_t mode)
{
    if (::faccessat(folder, name, W_OK, 0) != 0)
        return systemError(errno);
    // 0444 & 0222 is 0 and refused; 0644 & 0222 is 0200 and passes.
    if ((mode & 0222) == 0)
        return QStringLiteral("no write permission in its mode");
    return std::nullopt;
}

} // namespace

QString SaveTarget::describe() const
{
    return text(folderPath == "/" ? folderPath + name : folderPath + '/' + name);
}

std::variant<SaveTarget, QString> resolveSaveTarget(const QString& path)
{
    QByteArray current = QFile::encodeName(path);
    // The bound is inclusive: 40 links are read in rounds 0 to 39, and round 40 finds the file
    // they lead to. A 41st link ends the loop.
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        auto [folderPart, name] = splitFolderAndName(current);
        if (name.isEmpty() || name == "." || name == "..")
            return QStringLiteral("%1 is a folder").arg(text(current));

        // Resolves every link in the folder part, so only the last name can still be one.
        char real[PATH_MAX];
        if (!::realpath(folderPart.constData(), real))
            return QStringLiteral("cannot write to folder %1: %2").arg(text(folderPart), systemError(errno));
        SaveTarget target;
        target.folderPath = real;
        target.name = name;
        target.folder = openFolder(target.folderPath, &target.folderCanSync);
        if (!target.folder.valid())
            return QStringLiteral("cannot write to folder %1: %2").arg(text(target.folderPath), systemError(errno));

        struct stat status {};
        if (::fstatat(target.folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // A free name is a valid target: existing stays empty, which marks a file to create.
            if (errno == ENOENT)
                return target;
            return QStringLiteral("cannot reach %1: %2").arg(target.describe(), systemError(errno));
        }
        if (!S_ISLNK(status.st_mode)) {
            target.existing = status;
            return target;
        }

        char link[PATH_MAX];
        const ssize_t length = ::readlinkat(target.folder.get(), name.constData(), link, sizeof link);
        // readlinkat cuts a long link silently and adds no terminating NUL, so a completely filled
        // buffer counts as too long.
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof link)
            return QStringLiteral("cannot read link %1: %2").arg(target.describe(), systemError(length < 0 ? errno : ENAMETOOLONG));
        const QByteArray linkTarget(link, length);
        // In /home/a a link to ../b/f.ttf gives /home/a/../b/f.ttf, which realpath tidies in the
        // next round.
        current = linkTarget.startsWith('/') ? linkTarget : target.folderPath + '/' + linkTarget;
    }
    return QStringLiteral("%1: too many levels of symbolic links").arg(path);
}

std::optional<QString> whyRefused(const SaveTarget& target)
{
    if (target.existing) {
        const mode_t mode = target.existing->st_mode;
        if (S_ISDIR(mode))
            return QStringLiteral("%1 is a folder").arg(target.describe());
        if (!S_ISREG(mode))
            return QStringLiteral("%1 is not a regular file").arg(target.describe());
        if (const auto reason = whyNotWritable(target.folder.get(), target.name.constData(), mode))
            return QStringLiteral("cannot replace %1: %2").arg(target.describe(), *reason);
    }
    struct stat folder {};
    if (::fstat(target.folder.get(), &folder) != 0)
        return QStringLiteral("cannot write to folder %1: %2").arg(text(target.folderPath), systemError(errno));
    // Checked for an existing file too: replacing it by a rename changes the folder's entries.
    if (const auto reason = whyNotWritable(target.folder.get(), ".", folder.st_mode))
        return QStringLiteral("cannot write to folder %1: %2").arg(text(target.folderPath), *reason);
    return std::nullopt;
}
