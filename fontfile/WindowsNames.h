#pragma once

// What Windows does to a path's names, as plain string work so that it is tested on every
// platform: which names it takes for a device or changes silently, and the \\?\ form that passes
// a path to the system untouched and without the MAX_PATH limit.

#include "Result.h"

#include <string>
#include <string_view>

namespace windows {

// Fails, saying why, when a path must not be opened on Windows: a name that Windows keeps for a device
// (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case, with or without an extension), a
// name that ends with a dot or a space (Windows would drop them and open another file), a colon
// after the drive (an alternate stream of a file), and the device namespace \\.\ itself.
Result<void> whyNameRefused(std::wstring_view path);

// The text in UTF-8, for a message. wchar_t is UTF-16 on Windows and UTF-32 elsewhere (where this is
// tested, and where the locale's converters would fail); a lone surrogate, which a Windows name may
// hold, shows as U+FFFD instead of failing.
std::string utf8(std::wstring_view text);

// The \\?\ form of a full path as GetFullPathNameW gives it ("C:\a", "\\server\share\a"); a path
// already in that form stays as it is.
std::wstring extendedForm(std::wstring_view fullPath);

// The path as a user writes it: without the \\?\ prefix that extendedForm adds.
std::wstring withoutExtendedPrefix(std::wstring_view path);

} // namespace windows
