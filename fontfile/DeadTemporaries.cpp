#include "Replace.h"

using namespace platform;

void removeDeadTemporaries(const Platform& system, const Folder& folder)
{
    // Best effort: a leftover that cannot be removed now is tried again by the next save.
    const auto names = system.temporaryNames(folder);
    if (!names)
        return;
    for (const std::filesystem::path& name : *names) {
        const auto entry = system.openEntry(folder, name);
        if (!entry || !*entry)
            continue;
        const auto described = system.describe(**entry);
        if (!described || described->kind != ExistingFile::Kind::Regular || !described->ours || described->links != 1)
            continue;
        // Its writer holds its lock for as long as it lives; a lock we get means it is gone. The
        // name is checked again under our lock: it may have been renamed into place meanwhile.
        const auto locked = system.tryLock(**entry);
        if (locked && *locked == Platform::LockAttempt::Taken && system.names(folder, name, described->identity))
            (void)system.removeFile(folder, name);
    }
}
