#include "FontFile.h"
#include "Replace.h"
#include "RewriteRecord.h"

#include <new>

using namespace platform;

namespace {

Result<void> checkTarget(const Platform& system, const SaveTarget& target, OnExisting onExisting)
{
    if (target.existing && target.existing->kind == ExistingFile::Kind::Folder)
        return failure(Reason::words("%1 is a folder", messagePath(target.fullPath())));
    if (target.existing && target.existing->kind == ExistingFile::Kind::Other)
        return failure(Reason::words("%1 is not a regular file", messagePath(target.fullPath())));
    if (target.existing && onExisting == OnExisting::Refuse)
        return failure(Reason::words("%1 already exists", messagePath(target.fullPath())), ErrorKind::AlreadyExists);
    return system.checkWritable(target);
}

Result<void> replace(const Platform& system, const SaveTarget& target, std::span<const std::uint8_t> bytes,
                     OnExisting onExisting, Deadline deadline)
{
    // A rename would split the file's names: the others would keep the old font.
    if (target.existing && target.existing->links > 1)
        return rewriteInPlace(system, target, bytes, deadline);
    const Result<void> renamed = replaceByRename(system, target, bytes, onExisting, deadline);
    if (renamed || renamed.error().kind != ErrorKind::WouldLoseSomething)
        return renamed;
    if (auto rewritten = rewriteInPlace(system, target, bytes, deadline); !rewritten)
        return failure(Reason::words("%1 (written in place because a new file would not keep this: %2)",
                                     rewritten.error(), renamed.error()));
    return {};
}

Result<SavedFile> save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, OnExisting onExisting,
                       const Platform& system)
{
    const SignalsHeldBack untilDone;
    const Deadline deadline = lockDeadline();
    const auto target = system.resolveSaveTarget(path);
    if (!target)
        return std::unexpected(target.error());
    if (auto refused = checkTarget(system, *target, onExisting); !refused)
        return std::unexpected(refused.error());
    removeDeadTemporaries(system, target->folder);
    const auto restored = putRightInterruptedRewrite(system, *target, deadline);
    if (!restored)
        return std::unexpected(restored.error());
    if (auto replaced = replace(system, *target, bytes, onExisting, deadline); !replaced) {
        if (*restored)
            return failure(Reason::words("%1 (the file had been left half written by an interrupted save; its old "
                                         "content was put back first)", replaced.error()), replaced.error().kind);
        return std::unexpected(replaced.error());
    }
    return SavedFile {*restored};
}

} // namespace

Result<SavedFile> writeFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                  OnExisting onExisting, const Platform& system)
{
    try {
        return save(path, bytes, onExisting, system);
    } catch (const std::bad_alloc&) {
        return failure(Reason::words("out of memory"), ErrorKind::OutOfMemory);
    }
}

Result<SavedFile> saveFontFile(const std::filesystem::path& path, const FontDocument& font, OnExisting onExisting,
                               const Platform& system)
{
    try {
        const std::vector<std::uint8_t> bytes = writeFont(font);
        if (bytes.size() > MaxFontFileSize)
            return failure(Reason::words("the font would take %1 bytes, %2, more than a load reads back",
                                         bytes.size(), tooLarge(MaxFontFileSize)), ErrorKind::TooLarge);
        return writeFileSafely(path, bytes, onExisting, system);
    } catch (const std::bad_alloc&) {
        return failure(Reason::words("out of memory"), ErrorKind::OutOfMemory);
    }
}
