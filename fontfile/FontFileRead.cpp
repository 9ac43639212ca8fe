#include "fontfile/FontFile.h"
#include "fontfile/PosixFile.h"

#include "font/FontFormat.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

} // namespace

std::optional<std::vector<std::uint8_t>> readFontFileBytes(const QString& path)
{
    // Opening a FIFO without O_NONBLOCK waits for a writer, maybe for good; the type is known
    // only once it is open, and anything but a regular file is refused before a single read.
    const UniqueFd file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    constexpr std::size_t Limit = MaxFontFileSize + 1;
    std::vector<std::uint8_t> bytes;
    std::size_t total = 0;
    while (total < Limit) {
        const std::size_t wanted = std::min(ChunkSize, Limit - total);
        bytes.resize(total + wanted);
        const ssize_t got = ::read(file.get(), bytes.data() + total, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    bytes.resize(total);
    return bytes;
}
