#pragma once

// What the two Windows files of SystemPlatform share: the calls on files (WindowsPlatform.cpp)
// and on a folder's entries (WindowsEntries.cpp).

#include "SystemPlatform.h"

#include <windows.h>

#include <filesystem>
#include <string>

namespace platform::windowscalls {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE handleOf(const File& file);
File owned(HANDLE handle);
// The path as the wide calls take it: full, in the \\?\ form.
std::wstring wide(const std::filesystem::path& path);
// The system's own words for an error code, in English where the system has them.
std::string systemError(DWORD error);
std::unexpected<Error> lastError();
HANDLE openHandle(const std::filesystem::path& path, DWORD access, DWORD flags);
Result<ExistingFile> describeHandle(HANDLE handle);

} // namespace platform::windowscalls
