#include "FontFile.h"
#include "RewriteRecord.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>

using namespace platform;

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// path: the file's name, whose size now is a hint of the room to take.
Result<std::vector<std::uint8_t>> readWhole(const Platform& system, const File& file, const std::filesystem::path& path,
                                            std::size_t limit)
{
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
        const auto got = system.readAt(file, std::span(bytes).subspan(total), total);
        if (!got)
            return std::unexpected(got.error());
        if (*got == 0)
            break;
        total += *got;
    }
    if (total > limit)
        return failure(tooLarge(limit), ErrorKind::TooLarge);
    bytes.resize(total);
    return bytes;
}

Result<LoadedFile> load(const std::filesystem::path& path, std::size_t limit, const Platform& system)
{
    const Deadline deadline = lockDeadline();
    LoadedFile loaded;
    for (;;) {
        // The record of a rewrite is beside the name a save resolves the path to; a path that
        // no save could write through has none.
        const auto target = system.resolveSaveTarget(path);
        if (target) {
            const auto restored = putRightInterruptedRewrite(system, *target, deadline);
            if (!restored)
                return std::unexpected(restored.error());
            loaded.restoredInterruptedSave = loaded.restoredInterruptedSave || *restored;
        }
        const auto file = system.openForReading(path, deadline);
        if (!file)
            return std::unexpected(file.error());
        // Under our lock no rewrite runs: a record now is one that died since we looked.
        if (!target || !hasRewriteRecord(system, *target)) {
            auto bytes = readWhole(system, *file, path, limit);
            if (!bytes)
                return std::unexpected(bytes.error());
            loaded.bytes = std::move(*bytes);
            return loaded;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return failure(Reason::words("another program is writing it (still locked after %1 seconds)",
                                         LockWait.count()));
    }
}

} // namespace

Result<LoadedFile> readFontFile(const std::filesystem::path& path, std::size_t limit, const Platform& system)
{
    try {
        return load(path, limit, system);
    } catch (const std::bad_alloc&) {
        return failure(Reason::words("out of memory"), ErrorKind::OutOfMemory);
    }
}
