#pragma once

// What the three POSIX files of SystemPlatform share: the calls on files and locks
// (PosixPlatform.cpp), finding a save's target (PosixSaveTarget.cpp) and carrying a file's
// attributes over to its replacement (PosixAttributes.cpp).

#include "SystemPlatform.h"

#include <sys/stat.h>

#include <string>

namespace platform {



namespace posix {

std::string systemError(int error);

inline int fd(const File& file)
{
    return static_cast<int>(file.handle());
}

FileIdentity identityOf(const struct stat& status);
ExistingFile existingFrom(const struct stat& status);

} // namespace posix

} // namespace platform
