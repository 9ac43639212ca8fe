#include "Replace.h"

#include <vector>

using namespace platform;

namespace {

// Writes the bytes over the start of the file, cuts it to their length and syncs it. Nothing is
// cut before the new content is written, so a failure leaves at least the old length.
Result<void> overwrite(const File& file, std::span<const std::uint8_t> bytes)
{
    if (auto written = writeAllAt(file, bytes, 0); !written)
        return written;
    if (auto cut = setLength(file, bytes.size()); !cut)
        return cut;
    return syncFile(file);
}

// Copies the whole content of one file to the start of another and gives its length.
Result<std::uint64_t> copyContent(const File& from, const File& to)
{
    std::vector<std::uint8_t> buffer(64 * 1024);
    std::uint64_t offset = 0;
    for (;;) {
        const auto got = readAt(from, buffer, offset);
        if (!got)
            return std::unexpected(got.error());
        if (*got == 0)
            return offset;
        if (auto written = writeAllAt(to, std::span(buffer).first(*got), offset); !written)
            return std::unexpected(written.error());
        offset += *got;
    }
}

Result<void> putBack(const File& file, const File& copy, std::uint64_t oldSize)
{
    const auto copied = copyContent(copy, file);
    if (!copied)
        return std::unexpected(copied.error());
    if (*copied != oldSize)
        return failure("the copy holds " + std::to_string(*copied) + " bytes instead of " + std::to_string(oldSize));
    if (auto cut = setLength(file, oldSize); !cut)
        return cut;
    return syncFile(file);
}

} // namespace

Result<void> rewriteInPlace(const SaveTarget& target, std::span<const std::uint8_t> bytes,
                            std::filesystem::path* keptCopy)
{
    const std::string described = messagePath(target.fullPath());
    // The lock is held to the end: no other save or load meets the file half written.
    const auto file = lockExisting(target, LockPurpose::ForRewrite);
    if (!file)
        return failure("cannot rewrite " + described + " in place: " + file.error().message);

    auto created = createHiddenFile(target.folder, true);
    if (!created)
        return failure("cannot create a copy of " + described + ": " + created.error().message);
    NewFile& copy = *created;
    const auto dropCopy = [&] {
        (void)copy.file.close();
        (void)removeFile(target.folder, copy.name);
    };
    const auto oldSize = copyContent(*file, copy.file);
    Result<void> kept = oldSize ? syncFile(copy.file) : std::unexpected(oldSize.error());
    if (kept)
        kept = syncFolder(target.folder);
    if (!kept) {
        dropCopy();
        return failure("could not keep a copy of " + described + ": " + kept.error().message);
    }

    if (auto written = overwrite(*file, bytes); !written) {
        if (auto back = putBack(*file, copy.file, *oldSize); !back) {
            const std::filesystem::path keptPath = target.folder.realPath / copy.name;
            if (keptCopy)
                *keptCopy = keptPath;
            return failure("could not rewrite " + described + " in place: " + written.error().message
                           + "; putting the old content back failed too (" + back.error().message + "): it is kept in "
                           + messagePath(keptPath));
        }
        dropCopy();
        return failure("could not rewrite " + described + " in place: " + written.error().message + "; the old content is back");
    }
    dropCopy();
    // The new content is synced; this only keeps the removed copy from coming back after a crash.
    (void)syncFolder(target.folder);
    return {};
}
