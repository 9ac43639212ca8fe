#include "FontFile.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

} // namespace

Result<std::vector<std::uint8_t>> readFontFile(const std::filesystem::path& path, std::size_t limit)
{
    const auto file = platform::openForReading(path);
    if (!file)
        return std::unexpected(file.error());
    // One byte past the limit is enough to know a file is too large; the rest is never read.
    const std::size_t wantedAtMost = limit + 1;
    std::vector<std::uint8_t> bytes;
    // Room for the file as it is now and one chunk more, taken at once: growing chunk by chunk
    // copied a large file several times over into fresh memory. The size is only a hint; a file
    // that grows meanwhile is still read to its end or the limit.
    std::error_code unknown;
    if (const std::uintmax_t size = std::filesystem::file_size(path, unknown); !unknown)
        bytes.reserve(std::size_t(std::min<std::uintmax_t>(size + ChunkSize, wantedAtMost)));
    std::size_t total = 0;
    while (total < wantedAtMost) {
        bytes.resize(total + std::min(ChunkSize, wantedAtMost - total));
        const auto got = platform::readAt(*file, std::span(bytes).subspan(total), total);
        if (!got)
            return std::unexpected(got.error());
        if (*got == 0)
            break;
        total += *got;
    }
    if (total > limit)
        return failure(tooLargeReason(limit), ErrorKind::TooLarge);
    bytes.resize(total);
    return bytes;
}
