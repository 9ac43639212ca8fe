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
        return failure(Reason::words("cannot rewrite %1 in place: %2", described, file.error()));

    auto record = RewriteRecord::keep(system, target, *file, bytes);
    if (!record)
        return std::unexpected(record.error());

    if (auto written = overwrite(system, *file, bytes); !written) {
        if (auto back = record->putBack(*file); !back)
            return failure(Reason::words("could not rewrite %1 in place: %2; putting the old content back failed too "
                                         "(%3): it is kept in %4, and the next load or save of the file puts it back",
                                         described, written.error(), back.error(), messagePath(record->path())));
        (void)record->remove();
        return failure(Reason::words("could not rewrite %1 in place: %2; the old content is back",
                                     described, written.error()));
    }
    // A record left behind would put the old content back at the next load: then it is back now.
    if (auto removed = record->remove(); !removed) {
        (void)record->putBack(*file);
        return failure(Reason::words("could not remove the record of the rewrite of %1 (%2); the old content is back",
                                     described, removed.error()));
    }
    return {};
}
