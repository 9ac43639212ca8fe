/*
 * Runs a save from a path to a finished file. The path is resolved to an entry of an opened
 * folder, unsuitable targets are refused, leftovers of dead saves are cleared, and only then are
 * the bytes put in place. A font takes the same road after it has been turned into bytes and
 * measured. A failure at any step comes back as a Result, and running out of memory is turned into
 * one too.
 */
#include "FontFile.h"
#include "Replace.h"
#include "RewriteRecord.h"

#include <new>

using namespace platform;

namespace {

Result<void> checkTarget(const Platform& system, const SaveTarget& target, OnExisting onExisting)
{
    if (target.existing && target.existing->kind == ExistingFile::Kind::Folder)
        return failure(messagePath(target.fullPath()) + " is a folder");
    if (target.existing && target.existing->kind == ExistingFile::Kind::Other)
        return failure(messagePath(target.fullPath()) + " is not a regular file");
    // Comes after the two kind checks, so a folder in the way is reported as a folder and not as
    // AlreadyExists.
    if (target.existing && onExisting == OnExisting::Refuse)
        return failure(messagePath(target.fullPath()) + " already exists", ErrorKind::AlreadyExists);
    return system.checkWritable(target);
}

Result<void> replace(const Platform& system, const SaveTarget& target, std::span<const std::uint8_t> bytes,
                     OnExisting onExisting, Deadline deadline)
{
    // A rename would split the file's names: the others would keep the old font.
    if (target.existing && target.existing->links > 1)
        return rewriteInPlace(system, target, bytes, deadline);
    const Result<void> renamed = replaceByRename(system, target, bytes, onExisting, deadline);
    // Only WouldLoseSomething leads to the rewrite in place; any other failure, such as
    // AlreadyExists, ends the save here.
    if (renamed || renamed.error().kind != ErrorKind::WouldLoseSomething)
        return renamed;
    if (auto rewritten = rewriteInPlace(system, target, bytes, deadline); !rewritten)
        return failure(rewritten.error().message + " (written in place because a new file would not keep this: "
                       + renamed.error().message + ")");
    return {};
}

Result<SavedFile> save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, OnExisting onExisting,
                       const Platform& system)
{
    // Declared first so that it is destroyed last, after the target's folder handle has been
    // closed.
    const SignalsHeldBack untilDone;
    // One deadline serves both lock waits below: if the repair uses 3 of the 5 seconds, the
    // replacement has 2 left.
    const Deadline deadline = lockDeadline();
    const auto target = system.resolveSaveTarget(path);
    if (!target)
        return std::unexpected(target.error());
    if (auto refused = checkTarget(system, *target, onExisting); !refused)
        return std::unexpected(refused.error());
    removeDeadTemporaries(system, target->folder);
    // Must precede the replacement, so that a save that then fails leaves the whole old content,
    // not a half-written file.
    const auto restored = putRightInterruptedRewrite(system, *target, deadline);
    if (!restored)
        return std::unexpected(restored.error());
    if (auto replaced = replace(system, *target, bytes, onExisting, deadline); !replaced) {
        // SavedFile travels only with success, so on failure the message has to carry the news of
        // the repair.
        if (*restored)
            return failure(replaced.error().message + " (the file had been left half written by an interrupted save; "
                           "its old content was put back first)", replaced.error().kind);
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
        return failure("out of memory", ErrorKind::OutOfMemory);
    }
}

Result<SavedFile> saveFontFile(const std::filesystem::path& path, const FontDocument& font, OnExisting onExisting,
                               const Platform& system)
{
    try {
        const std::vector<std::uint8_t> bytes = writeFont(font);
        // A font of exactly MaxFontFileSize passes, as readWhole too refuses only what is over its
        // limit.
        if (bytes.size() > MaxFontFileSize)
            return failure("the font would take " + std::to_string(bytes.size()) + " bytes, "
                               + tooLargeReason(MaxFontFileSize) + ", more than a load reads back",
                           ErrorKind::TooLarge);
        return writeFileSafely(path, bytes, onExisting, system);
    } catch (const std::bad_alloc&) {
        return failure("out of memory", ErrorKind::OutOfMemory);
    }
}
