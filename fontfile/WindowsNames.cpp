/*
 * Checks and rewrites Windows paths as plain text, with no system call and no shared state.
 * whyNameRefused walks a path name by name and stops at the first one it refuses, using utf8 to
 * quote it. It has to run on the path as given, before extendedForm, because the extended prefix
 * switches off the system's own clean-up of names. withoutExtendedPrefix undoes extendedForm for
 * paths that are shown or stored.
 */
#include "WindowsNames.h"

#include "Utf8.h"

#include <algorithm>
#include <array>

namespace windows {

namespace {

constexpr std::wstring_view Extended = L"\\\\?\\";
constexpr std::wstring_view ExtendedUnc = L"\\\\?\\UNC\\";
constexpr std::wstring_view DeviceNamespace = L"\\\\.\\";

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// Only a to z change, whatever the locale; that is enough to compare with the ASCII device words.
std::wstring upper(std::wstring_view text)
{
    std::wstring result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](wchar_t c) { return c >= L'a' && c <= L'z' ? wchar_t(c - L'a' + L'A') : c; });
    return result;
}

// Windows takes the part before the first dot, spaces at its end dropped, for the device.
bool isDeviceName(std::wstring_view name)
{
    // For "nul.tar.gz" the stem is "nul", and for "con .txt" it is "con" once the space is
    // dropped. Without a dot, find gives npos and the whole name is the stem.
    std::wstring_view stem = name.substr(0, name.find(L'.'));
    while (!stem.empty() && stem.back() == L' ')
        stem.remove_suffix(1);
    const std::wstring word = upper(stem);
    static constexpr std::array<std::wstring_view, 6> Fixed {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    if (std::find(Fixed.begin(), Fixed.end(), word) != Fixed.end())
        return true;
    // Exactly one character may follow COM or LPT, so COM10 is an ordinary name.
    if (word.size() != 4 || (word.substr(0, 3) != L"COM" && word.substr(0, 3) != L"LPT"))
        return false;
    // The superscript digits 1, 2 and 3 count as digits here too.
    const wchar_t digit = word[3];
    return (digit >= L'1' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' || digit == L'\u00B3';
}

} // namespace

std::string utf8(std::wstring_view name)
{
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char32_t c = char32_t(name[i]);
        // A UTF-16 pair of surrogates is one character; the encoder replaces a lone one.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < name.size() && char32_t(name[i + 1]) >= 0xDC00
            && char32_t(name[i + 1]) <= 0xDFFF) {
            // For the pair D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(name[i + 1]) - 0xDC00);
            ++i;
        }
        text += encodeUtf8(c);
    }
    return text;
}

Result<void> whyNameRefused(std::wstring_view path)
{
    if (path.starts_with(DeviceNamespace))
        return failure("names a device, not a file");
    // The prefix is skipped so that in \\?\C:\a the drive is still the first name; otherwise its
    // colon would be refused.
    std::size_t start = path.starts_with(Extended) ? Extended.size() : 0;
    bool first = true;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        std::wstring_view name = path.substr(start, end - start);
        start = end + 1;
        const bool drive = first && name.size() == 2 && name[1] == L':';
        first = false;
        // "." and ".." must pass here, before the check for a final dot would refuse them.
        if (name.empty() || name == L"." || name == L".." || drive)
            continue;
        if (name.back() == L'.' || name.back() == L' ')
            return failure("the name \"" + utf8(name) + "\" ends with a dot or a space, which Windows would drop");
        // Only a bare drive was let through above, so "C:a" is refused here.
        if (name.find(L':') != std::wstring_view::npos)
            return failure("the name \"" + utf8(name) + "\" has a colon, which Windows takes for a stream of a file");
        if (isDeviceName(name))
            return failure("the name \"" + utf8(name) + "\" is kept by Windows for a device");
    }
    return {};
}

std::wstring extendedForm(std::wstring_view fullPath)
{
    if (fullPath.starts_with(Extended))
        return std::wstring(fullPath);
    // \\server\share becomes \\?\UNC\server\share: the two leading separators give way to the
    // prefix.
    if (fullPath.size() >= 2 && isSeparator(fullPath[0]) && isSeparator(fullPath[1]))
        return std::wstring(ExtendedUnc) + std::wstring(fullPath.substr(2));
    return std::wstring(Extended) + std::wstring(fullPath);
}

std::wstring withoutExtendedPrefix(std::wstring_view path)
{
    // The UNC prefix begins with the plain one, so it is tested first; otherwise
    // \\?\UNC\server\share would become UNC\server\share.
    if (path.starts_with(ExtendedUnc))
        return L"\\\\" + std::wstring(path.substr(ExtendedUnc.size()));
    if (path.starts_with(Extended))
        return std::wstring(path.substr(Extended.size()));
    return std::wstring(path);
}

} // namespace windows
