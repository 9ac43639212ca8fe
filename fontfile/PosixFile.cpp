/*
 * Creates randomly named files, writes buffers and copies content between descriptors with POSIX
 * calls. copyContent hands each block it reads to writeAllAt, and createHiddenFile gives its new
 * descriptor to a UniqueFd, which closes it when destroyed. The operations that can fail return an
 * empty optional on success and a message otherwise.
 */
#include "fontfile/PosixFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// Enough tries that only a folder full of our own leftovers could exhaust them.
constexpr int NameTries = 100;

QByteArray randomHiddenName()
{
    // The array's size counts the closing null, so the modulus is 62: byte 61 gives '9' and byte
    // 62 wraps round to 'A'.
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
    QByteArray name(".dravik-");
    for (const unsigned char byte : noise)
        name.append(Letters[byte % (sizeof Letters - 1)]);
    return name;
}

} // namespace

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

UniqueFd::~UniqueFd()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// The source is left at -1, so only one of the two objects closes the descriptor.
UniqueFd::UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

std::optional<QString> UniqueFd::close()
{
    // fd_ is cleared first, so the destructor won't close the number again. Linux frees it even on
    // EINTR, and a retry could hit a descriptor opened since.
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
        return systemError(errno);
    return std::nullopt;
}

std::optional<QString> writeAllAt(int fd, std::span<const std::uint8_t> bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // 150000 bytes go out as 65536, 65536 and 18928 if no write falls short.
        const std::size_t length = std::min(ChunkSize, bytes.size() - done);
        const ssize_t written = ::pwrite(fd, bytes.data() + done, length, offset + static_cast<off_t>(done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return QStringLiteral("%1 at offset %2").arg(systemError(errno)).arg(offset + static_cast<off_t>(done));
        }
        if (written == 0)
            return QStringLiteral("nothing written at offset %1").arg(offset + static_cast<off_t>(done));
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

std::optional<QString> copyContent(int from, int to, off_t* copied)
{
    std::vector<std::uint8_t> buffer(ChunkSize);
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return QStringLiteral("%1 reading at offset %2").arg(systemError(errno)).arg(offset);
        }
        if (got == 0)
            break;
        if (const auto failure = writeAllAt(to, std::span(buffer.data(), static_cast<std::size_t>(got)), offset))
            return failure;
        // Advances by what was read, so a short read leaves no gap; only a read of zero ends the
        // copy.
        offset += got;
    }
    *copied = offset;
    return std::nullopt;
}

std::optional<QString> createHiddenFile(int folder, mode_t mode, HiddenFile* created)
{
    for (int attempt = 0; attempt < NameTries; ++attempt) {
        QByteArray name = randomHiddenName();
        const int fd = ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            *created = {UniqueFd(fd), std::move(name)};
            return std::nullopt;
        }
        // Only a taken name is worth another try; other errors would not go away with a new one.
        if (errno != EEXIST)
            return systemError(errno);
    }
    return QStringLiteral("no free hidden name after %1 tries").arg(NameTries);
}
