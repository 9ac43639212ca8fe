#include "FontFile.h"

#include <system_error>

Result<std::filesystem::path> systemPath(std::string_view name)
{
    if (name.empty())
        return failure("an empty name names no file");
    if (name.find('\0') != std::string_view::npos)
        return failure("a name with a NUL byte cannot be given to the system");
#ifdef _WIN32
    std::filesystem::path path;
    try {
        path = std::filesystem::path(std::u8string(name.begin(), name.end()));
    } catch (const std::system_error&) {
        return failure("the name is not UTF-8");
    }
    // A name that was no text arrived here with the replacement character: it would name another file.
    if (path.native().find(L'\xFFFD') != std::wstring::npos)
        return failure("the name holds characters that were lost on the way");
    return path;
#else
    return std::filesystem::path(std::string(name));
#endif
}
