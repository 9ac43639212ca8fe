#include "FontFile.h"

#include <algorithm>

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
    // Room for the most that may come, taken at once: growing chunk by chunk would copy a large
    // file several times over into fresh memory. Only the pages the file fills are ever touched.
    bytes.reserve(wantedAtMost);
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
