#include "ScratchFolder.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const char* what, const QString& path)
{
    throw std::runtime_error(std::string(what) + " " + path.toStdString() + ": " + std::strerror(errno));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

std::string octal(mode_t mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::uint64_t fingerprint(const Bytes& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

} // namespace

Bytes patternBytes(std::size_t size, std::uint8_t seed)
{
    Bytes bytes(size);
    std::uint32_t state = 0x9E3779B9u * (seed + 1u);
    for (std::uint8_t& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

void writeFile(const QString& path, const Bytes& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail("cannot create", path);
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush())
        fail("cannot write", path);
}

Bytes readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot open", path);
    const QByteArray content = file.readAll();
    return Bytes(content.begin(), content.end());
}

void makeFolder(const QString& path)
{
    if (::mkdir(native(path).constData(), 0755) != 0)
        fail("cannot make folder", path);
}

void makeLink(const QString& link, const QString& target)
{
    if (::symlink(native(target).constData(), native(link).constData()) != 0)
        fail("cannot make link", link);
}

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

std::string fileEntry(mode_t mode, const Bytes& bytes)
{
    return "file " + octal(mode) + " " + std::to_string(bytes.size()) + " bytes, fingerprint "
        + std::to_string(fingerprint(bytes));
}

TreeSnapshot snapshotTree(const QString& root)
{
    TreeSnapshot snapshot;
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const std::string name = path.mid(root.size() + 1).toStdString();
        struct stat status {};
        if (::lstat(native(path).constData(), &status) != 0)
            fail("cannot stat", path);
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t length = ::readlink(native(path).constData(), target, sizeof target);
            if (length < 0)
                fail("cannot read link", path);
            snapshot[name] = "link to " + std::string(target, static_cast<std::size_t>(length));
        } else if (S_ISDIR(status.st_mode)) {
            snapshot[name] = "folder " + octal(status.st_mode);
        } else {
            snapshot[name] = fileEntry(status.st_mode, readFile(path));
        }
    }
    return snapshot;
}

void ScratchFolderTest::SetUp()
{
    previousUmask_ = ::umask(022);
    ASSERT_TRUE(folder_.isValid()) << folder_.errorString().toStdString();
}

void ScratchFolderTest::TearDown()
{
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo)
        (*undo)();
    undo_.clear();
    ::umask(previousUmask_);
}
