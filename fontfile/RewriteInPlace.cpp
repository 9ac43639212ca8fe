#include "Replace.h"
#include "RewriteRecord.h"

using namespace platform;

namespace {

// Writes the bytes over the start of the file, cuts it to their length and syncs it. Nothing is
// cut before the new content is written, so a failure leaves at least the old length.
Result<void> overwrite(const Platform& system, const File& file, std::span<const std::uint8_t> bytes)
{
    if (auto written = system.writeAllAt(file, bytes, 0); !written)
        return written;
    if (auto cut = system.setLength(file, bytes.size()); !cut)
        return cut;
    return system.syncFile(file);
}

} // namespace

Result<void> rewriteInPlace(const Platform& system, const SaveTarget& target, std::span<const std::uint8_t> bytes,
                            Deadline deadline)
{
    const std::string described = messagePath(target.fullPath());
    // The lock is held to the end: no other save or load meets the file half written.
    const auto file = system.lockExisting(target, LockPurpose::ForRewrite, deadline);
    if (!file)
        return failure("cannot rewrite " + described + " in place: " + file.error().message);

    auto record = RewriteRecord::keep(system, target, *file, bytes);
    if (!record)
        return std::unexpected(record.error());

    if (auto written = overwrite(system, *file, bytes); !written) {
        if (auto back = record->putBack(*file); !back)
            return failure("could not rewrite " + described + " in place: " + written.error().message
                           + "; putting the old content back failed too (" + back.error().message + "): it is kept in "
                           + messagePath(record->path()) + ", and the next load or save of the file puts it back");
        (void)record->remove();
        return failure("could not rewrite " + described + " in place: " + written.error().message + "; the old content is back");
    }
    // A record left behind would put the old content back at the next load: then it is back now.
    if (auto removed = record->remove(); !removed) {
        (void)record->putBack(*file);
        return failure("could not remove the record of the rewrite of " + described + " (" + removed.error().message
                       + "); the old content is back");
    }
    return {};
}
