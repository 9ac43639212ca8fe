// The file library's calls of the system on Windows. Every path goes through the wide calls in
// the \\?\ form, so that Cyrillic names and paths longer than MAX_PATH work and nothing of a name
// is changed on the way; names that Windows would change or take for a device are refused first.
#include "fontfile/Platform.h"
#include "fontfile/WindowsNames.h"

#include <windows.h>
#include <sddl.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <thread>

namespace platform {

namespace {

// The full path in the \\?\ form: relative parts resolved against the current folder, the
// separators made Windows's own. Names were checked before, so nothing of them is dropped.
std::wstring extendedPath(const std::wstring& path)
{
    if (path.starts_with(L"\\\\?\\"))
        return path;
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
        if (length == 0)
            return windows::extendedForm(path);
        if (length < full.size()) {
            full.resize(length);
            return windows::extendedForm(full);
        }
        full.resize(length);
    }
}

HANDLE handleOf(const File& file)
{
    return reinterpret_cast<HANDLE>(file.handle());
}

File owned(HANDLE handle)
{
    return File(reinterpret_cast<std::intptr_t>(handle));
}

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(std::max(length, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::string shown(const std::filesystem::path& path)
{
    return utf8(windows::withoutExtendedPrefix(path.native()));
}

// The system's own words for an error code, in English where the system has them.
std::string systemError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return "no such file";
    case ERROR_PATH_NOT_FOUND:
        return "no such folder";
    case ERROR_ACCESS_DENIED:
        return "permission denied";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return "the file is in use by another program";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "no space left on the disk";
    default:
        break;
    }
    wchar_t* message = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring text = length ? std::wstring(message, length) : std::wstring();
    ::LocalFree(message);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' || text.back() == L' '))
        text.pop_back();
    return text.empty() ? "Windows error " + std::to_string(error) : utf8(text);
}

std::unexpected<std::string> lastError(const std::filesystem::path& path)
{
    return failure(shown(path) + ": " + systemError(::GetLastError()));
}

std::unexpected<std::string> lastError()
{
    return failure(systemError(::GetLastError()));
}

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE openHandle(const std::wstring& path, DWORD access, DWORD flags)
{
    return ::CreateFileW(path.c_str(), access, ShareAll, nullptr, OPEN_EXISTING, flags | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The path the handle's file has, links resolved, in the \\?\ form.
Result<std::wstring> finalPath(HANDLE handle)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), DWORD(path.size()), VOLUME_NAME_DOS);
        if (length == 0)
            return lastError();
        if (length < path.size()) {
            path.resize(length);
            return extendedPath(path);
        }
        path.resize(length);
    }
}

Result<ExistingFile> describe(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information {};
    if (!::GetFileInformationByHandle(handle, &information))
        return lastError();
    ExistingFile existing;
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        existing.kind = ExistingFile::Kind::Folder;
    else if (::GetFileType(handle) != FILE_TYPE_DISK || (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        existing.kind = ExistingFile::Kind::Other;
    existing.links = information.nNumberOfLinks;
    existing.identity = {information.dwVolumeSerialNumber,
                         (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
    return existing;
}

// Byte-range locks over the whole of any file, as the POSIX side's whole-file locks: shared for
// a load, exclusive for a save, waiting at most LockWait for the other side to finish.
Result<void> lockWhole(const File& file, bool exclusive, const std::filesystem::path& path)
{
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    for (;;) {
        OVERLAPPED whole {};
        const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        if (::LockFileEx(handleOf(file), flags, 0, MAXDWORD, MAXDWORD, &whole))
            return {};
        if (::GetLastError() != ERROR_LOCK_VIOLATION && ::GetLastError() != ERROR_IO_PENDING)
            return lastError(path);
        if (std::chrono::steady_clock::now() >= deadline)
            return failure(shown(path) + (exclusive ? ": the file is in use by another program"
                                                    : ": the file is being written by another program"));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool isFolderPath(const std::wstring& path)
{
    return !path.empty() && (path.back() == L'\\' || path.back() == L'/');
}

} // namespace

File::~File()
{
    if (isOpen())
        ::CloseHandle(handleOf(*this));
}

File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, Closed)) {}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        if (isOpen())
            ::CloseHandle(handleOf(*this));
        handle_ = std::exchange(other.handle_, Closed);
    }
    return *this;
}

Result<void> File::close()
{
    if (!isOpen())
        return {};
    const HANDLE handle = handleOf(*this);
    handle_ = Closed;
    if (!::CloseHandle(handle))
        return lastError();
    return {};
}

std::filesystem::path SaveTarget::fullPath() const
{
    return folder.realPath / name;
}

Result<File> openForReading(const std::filesystem::path& path)
{
    if (const auto refused = windows::whyNameRefused(path.native()))
        return failure(shown(path) + ": " + *refused);
    if (isFolderPath(path.native()))
        return failure(shown(path) + ": is a folder");
    const std::wstring full = extendedPath(path.native());
    File file = owned(openHandle(full, GENERIC_READ, 0));
    if (handleOf(file) == INVALID_HANDLE_VALUE) {
        file = File();
        return lastError(path);
    }
    const auto existing = describe(handleOf(file));
    if (!existing)
        return failure(shown(path) + ": " + existing.error());
    if (existing->kind == ExistingFile::Kind::Folder)
        return failure(shown(path) + ": is a folder");
    if (existing->kind == ExistingFile::Kind::Other)
        return failure(shown(path) + ": is not a regular file");
    if (auto locked = lockWhole(file, false, path); !locked)
        return std::unexpected(locked.error());
    return file;
}

Result<std::size_t> readAt(const File& file, std::span<std::uint8_t> bytes, std::uint64_t offset)
{
    OVERLAPPED at {};
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD got = 0;
    const DWORD wanted = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!::ReadFile(handleOf(file), bytes.data(), wanted, &got, &at)) {
        if (::GetLastError() == ERROR_HANDLE_EOF)
            return 0;
        return lastError();
    }
    return got;
}

Result<void> writeAllAt(const File& file, std::span<const std::uint8_t> bytes, std::uint64_t offset)
{
    while (!bytes.empty()) {
        OVERLAPPED at {};
        at.Offset = DWORD(offset);
        at.OffsetHigh = DWORD(offset >> 32);
        DWORD written = 0;
        const DWORD wanted = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!::WriteFile(handleOf(file), bytes.data(), wanted, &written, &at))
            return lastError();
        if (written == 0)
            return failure("the disk took no more bytes");
        bytes = bytes.subspan(written);
        offset += written;
    }
    return {};
}

Result<void> setLength(const File& file, std::uint64_t length)
{
    FILE_END_OF_FILE_INFO end {};
    end.EndOfFile.QuadPart = LONGLONG(length);
    if (!::SetFileInformationByHandle(handleOf(file), FileEndOfFileInfo, &end, sizeof end))
        return lastError();
    return {};
}

Result<void> syncFile(const File& file)
{
    if (!::FlushFileBuffers(handleOf(file)))
        return lastError();
    return {};
}

Result<SaveTarget> resolveSaveTarget(const std::filesystem::path& path)
{
    if (const auto refused = windows::whyNameRefused(path.native()))
        return failure(shown(path) + ": " + *refused);
    if (isFolderPath(path.native()))
        return failure(shown(path) + ": is a folder");
    const std::wstring full = extendedPath(path.native());

    // The file the path leads to, links and junctions followed as a load follows them.
    std::wstring real = full;
    if (File followed = owned(openHandle(full, FILE_READ_ATTRIBUTES, 0)); handleOf(followed) != INVALID_HANDLE_VALUE) {
        auto resolved = finalPath(handleOf(followed));
        if (!resolved)
            return failure(shown(path) + ": " + resolved.error());
        real = *resolved;
    } else {
        followed = File();
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND)
            return failure(shown(error == ERROR_PATH_NOT_FOUND ? std::filesystem::path(full).parent_path() : path)
                           + ": " + systemError(error));
        // A link whose target is gone: Windows gives no way to create through it that a load
        // would follow the same way, so it is refused rather than replaced by a plain file.
        if (File link = owned(openHandle(full, FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT));
            handleOf(link) != INVALID_HANDLE_VALUE)
            return failure(shown(path) + ": is a link that leads nowhere");
        else
            link = File();
    }

    const std::filesystem::path realPath(real);
    SaveTarget target;
    target.name = realPath.filename();
    if (target.name.empty() || target.name == L"." || target.name == L"..")
        return failure(shown(path) + ": is a folder");
    File folder = owned(openHandle(realPath.parent_path().native(), FILE_READ_ATTRIBUTES, 0));
    if (handleOf(folder) == INVALID_HANDLE_VALUE) {
        folder = File();
        const DWORD error = ::GetLastError();
        return failure(shown(realPath.parent_path()) + ": "
                       + (error == ERROR_FILE_NOT_FOUND ? std::string("no such folder") : systemError(error)));
    }
    auto folderPath = finalPath(handleOf(folder));
    if (!folderPath)
        return failure(shown(realPath.parent_path()) + ": " + folderPath.error());
    target.folder.handle = std::move(folder);
    target.folder.realPath = *folderPath;
    // NTFS journals its folders: the write-through rename is what makes an entry last.
    target.folder.canSync = false;

    if (File entry = owned(openHandle(target.fullPath().native(), FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT));
        handleOf(entry) != INVALID_HANDLE_VALUE) {
        auto existing = describe(handleOf(entry));
        if (!existing)
            return failure(shown(path) + ": " + existing.error());
        if (existing->kind == ExistingFile::Kind::Folder)
            return failure(shown(path) + ": is a folder");
        target.existing = *existing;
    } else {
        entry = File();
    }
    return target;
}

Result<void> checkWritable(const SaveTarget& target)
{
    const std::filesystem::path file = target.fullPath();
    if (target.existing) {
        if (target.existing->kind == ExistingFile::Kind::Folder)
            return failure(shown(file) + ": is a folder");
        if (target.existing->kind == ExistingFile::Kind::Other)
            return failure(shown(file) + ": is not a regular file");
        const DWORD attributes = ::GetFileAttributesW(file.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return lastError(file);
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return failure(shown(file) + ": is read-only");
    }
    // The folder's access list is what decides whether a file may be added and removed there.
    const DWORD wanted = FILE_ADD_FILE | FILE_DELETE_CHILD;
    if (File folder = owned(::CreateFileW(target.folder.realPath.c_str(), wanted, ShareAll, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        handleOf(folder) == INVALID_HANDLE_VALUE) {
        folder = File();
        return failure(shown(target.folder.realPath) + ": the folder does not let a file be added ("
                       + systemError(::GetLastError()) + ")");
    }
    return {};
}

Result<NewFile> createHiddenFile(const Folder& folder, bool privateToOwner)
{
    // Owner only: full access for the file's owner, nothing inherited.
    PSECURITY_DESCRIPTOR ownerOnly = nullptr;
    if (privateToOwner
        && !::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;OW)", SDDL_REVISION_1, &ownerOnly, nullptr))
        return lastError();
    SECURITY_ATTRIBUTES security {sizeof(SECURITY_ATTRIBUTES), ownerOnly, FALSE};

    std::random_device seed;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    Result<NewFile> created = failure(shown(folder.realPath) + ": no free name for a temporary file");
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring name = L".dfe";
        for (int i = 0; i < 6; ++i)
            name += L"0123456789abcdef"[digit(seed)];
        const std::filesystem::path path = folder.realPath / name;
        const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, ShareAll,
                                            privateToOwner ? &security : nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            created = NewFile {owned(handle), name};
            break;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS) {
            created = lastError(folder.realPath);
            break;
        }
    }
    if (ownerOnly)
        ::LocalFree(ownerOnly);
    return created;
}

Result<void> carryOverAttributes(const SaveTarget& target, const File& newFile)
{
    // ReplaceFileW keeps the old file's access list, streams and times; its attributes (hidden,
    // archive, not indexed) are given here so that the new file stops being hidden as it takes
    // the old one's place.
    FILE_BASIC_INFO basic {};
    if (!::GetFileInformationByHandleEx(handleOf(newFile), FileBasicInfo, &basic, sizeof basic))
        return lastError();
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (target.existing) {
        const DWORD old = ::GetFileAttributesW(target.fullPath().c_str());
        if (old == INVALID_FILE_ATTRIBUTES)
            return lastError(target.fullPath());
        attributes = old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
                            | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
        if (attributes == 0)
            attributes = FILE_ATTRIBUTE_NORMAL;
    }
    basic.FileAttributes = attributes;
    if (!::SetFileInformationByHandle(handleOf(newFile), FileBasicInfo, &basic, sizeof basic))
        return lastError();
    return {};
}

Result<File> lockExisting(const SaveTarget& target, LockPurpose purpose)
{
    const std::filesystem::path path = target.fullPath();
    const DWORD access = purpose == LockPurpose::ForRewrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    // Another save may replace the file while this one waits for its lock: the lock is then
    // taken again on the file that the name leads to now.
    for (int attempt = 0; attempt < 10; ++attempt) {
        File file = owned(openHandle(path.native(), access, FILE_FLAG_OPEN_REPARSE_POINT));
        if (handleOf(file) == INVALID_HANDLE_VALUE) {
            file = File();
            return lastError(path);
        }
        const auto locked = describe(handleOf(file));
        if (!locked)
            return failure(shown(path) + ": " + locked.error());
        if (locked->kind != ExistingFile::Kind::Regular)
            return failure(shown(path) + ": is not a regular file");
        if (auto held = lockWhole(file, true, path); !held)
            return std::unexpected(held.error());
        File named = owned(openHandle(path.native(), FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT));
        if (handleOf(named) == INVALID_HANDLE_VALUE) {
            named = File();
            continue;
        }
        const auto now = describe(handleOf(named));
        if (now && now->identity == locked->identity)
            return file;
    }
    return failure(shown(path) + ": the file is in use by another program");
}

Result<void> renameOver(const Folder& folder, const std::filesystem::path& from, const std::filesystem::path& to)
{
    const std::filesystem::path source = folder.realPath / from;
    const std::filesystem::path target = folder.realPath / to;
    if (::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // Keeps the old file's access list and streams; without a backup name, a failure at any
        // step leaves the old file under its name.
        if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return {};
        if (::GetLastError() != ERROR_FILE_NOT_FOUND)
            return lastError(target);
    }
    if (!::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return lastError(target);
    return {};
}

Result<void> removeFile(const Folder& folder, const std::filesystem::path& name)
{
    const std::filesystem::path path = folder.realPath / name;
    if (!::DeleteFileW(path.c_str()))
        return lastError(path);
    return {};
}

// Folders on Windows cannot be synced (canSync is never set): the rename's write-through is
// what makes an entry last.
Result<void> syncFolder(const Folder&)
{
    return {};
}

// Windows has no file-size signal: a write beyond a quota fails like any other.
void ignoreFileSizeSignal() {}

} // namespace platform
