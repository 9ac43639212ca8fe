// The file library's calls of the system on Windows. Every path goes through the wide calls in
// the \\?\ form, so that Cyrillic names and paths longer than MAX_PATH work and nothing of a name
// is changed on the way; names that Windows would change or take for a device are refused first.
#include "WindowsCalls.h"
#include "WindowsNames.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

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

} // namespace

namespace windowscalls {

HANDLE handleOf(const File& file)
{
    return reinterpret_cast<HANDLE>(file.handle());
}

File owned(HANDLE handle)
{
    return File(reinterpret_cast<std::intptr_t>(handle));
}

// The path as the wide calls take it.
std::wstring wide(const std::filesystem::path& path)
{
    return extendedPath(path.native());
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
    return text.empty() ? "Windows error " + std::to_string(error) : windows::utf8(text);
}

std::unexpected<Error> lastError()
{
    return failure(systemError(::GetLastError()));
}

HANDLE openHandle(const std::filesystem::path& path, DWORD access, DWORD flags)
{
    return ::CreateFileW(wide(path).c_str(), access, ShareAll, nullptr, OPEN_EXISTING, flags | FILE_FLAG_BACKUP_SEMANTICS,
                         nullptr);
}

Result<ExistingFile> describeHandle(HANDLE handle)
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

} // namespace windowscalls

using namespace windowscalls;

namespace {

constexpr std::size_t ChunkSize = 1 << 20;

// The path the handle's file has, links resolved, as the user writes it. Wine cannot give one
// longer than MAX_PATH: there the path as opened stands, which has no links to resolve where
// Wine's own folders are plain.
Result<std::filesystem::path> finalPath(HANDLE handle, const std::filesystem::path& opened)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), DWORD(path.size()), VOLUME_NAME_DOS);
        if (length == 0 && ::GetLastError() == ERROR_MORE_DATA)
            return opened;
        if (length == 0)
            return lastError();
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(windows::withoutExtendedPrefix(path));
        }
        path.resize(length);
    }
}

// Byte-range locks over the whole of any file, as the POSIX side's whole-file locks: shared for
// a load, exclusive for a save, waiting until the deadline for the other side to finish.
Result<void> lockWhole(const File& file, bool exclusive, Deadline deadline)
{
    for (;;) {
        OVERLAPPED whole {};
        const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        if (::LockFileEx(handleOf(file), flags, 0, MAXDWORD, MAXDWORD, &whole))
            return {};
        const DWORD error = ::GetLastError();
        // A file system without locks (some network ones) still loads and saves.
        if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION)
            return {};
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
            return failure("cannot lock: " + systemError(error));
        if (std::chrono::steady_clock::now() >= deadline)
            return failure("another program is writing it (still locked after " + std::to_string(LockWait.count())
                           + " seconds)");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool endsWithSeparator(const std::filesystem::path& path)
{
    const std::wstring& text = path.native();
    return !text.empty() && (text.back() == L'\\' || text.back() == L'/');
}

// The outermost folder of the path that is not there, so that a message names the one to make.
std::filesystem::path firstMissingFolder(std::filesystem::path folder)
{
    for (;;) {
        const std::filesystem::path parent = folder.parent_path();
        if (parent == folder || parent.empty() || ::GetFileAttributesW(wide(parent).c_str()) != INVALID_FILE_ATTRIBUTES)
            return folder;
        folder = parent;
    }
}

Result<Folder> openFolder(const std::filesystem::path& path)
{
    File handle = owned(openHandle(path, FILE_READ_ATTRIBUTES, 0));
    if (handleOf(handle) == INVALID_HANDLE_VALUE) {
        handle = File();
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return failure("folder " + messagePath(firstMissingFolder(path)) + " does not exist");
        return failure("cannot write to folder " + messagePath(path) + ": " + systemError(error));
    }
    auto real = finalPath(handleOf(handle), path);
    if (!real)
        return failure("cannot write to folder " + messagePath(path) + ": " + real.error().message);
    Folder folder;
    folder.handle = std::move(handle);
    folder.realPath = *real;
    // Windows syncs no folder: the rename's write-through is what makes an entry last.
    folder.canSync = false;
    return folder;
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

Result<File> SystemPlatform::openForReading(const std::filesystem::path& path, Deadline deadline) const
{
    if (const auto accepted = windows::whyNameRefused(path.native()); !accepted)
        return std::unexpected(accepted.error());
    if (endsWithSeparator(path))
        return failure("is a folder");
    File file = owned(openHandle(path, GENERIC_READ, 0));
    if (handleOf(file) == INVALID_HANDLE_VALUE) {
        file = File();
        const DWORD error = ::GetLastError();
        return failure(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? "no such file" : systemError(error));
    }
    const auto existing = describeHandle(handleOf(file));
    if (!existing)
        return std::unexpected(existing.error());
    if (existing->kind == ExistingFile::Kind::Folder)
        return failure("is a folder");
    if (existing->kind == ExistingFile::Kind::Other)
        return failure("is not a regular file");
    if (auto locked = lockWhole(file, false, deadline); !locked)
        return std::unexpected(locked.error());
    return file;
}

Result<std::size_t> SystemPlatform::readAt(const File& file, std::span<std::uint8_t> bytes, std::uint64_t offset) const
{
    OVERLAPPED at {};
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD got = 0;
    const DWORD wanted = DWORD(std::min<std::size_t>(bytes.size(), ChunkSize));
    if (!::ReadFile(handleOf(file), bytes.data(), wanted, &got, &at)) {
        if (::GetLastError() == ERROR_HANDLE_EOF)
            return 0;
        return failure(systemError(::GetLastError()) + " reading at offset " + std::to_string(offset));
    }
    return got;
}

Result<void> SystemPlatform::writeAllAt(const File& file, std::span<const std::uint8_t> bytes, std::uint64_t offset) const
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        OVERLAPPED at {};
        at.Offset = DWORD(offset + done);
        at.OffsetHigh = DWORD((offset + done) >> 32);
        DWORD written = 0;
        const DWORD length = DWORD(std::min<std::size_t>(bytes.size() - done, ChunkSize));
        if (!::WriteFile(handleOf(file), bytes.data() + done, length, &written, &at))
            return failure(systemError(::GetLastError()) + " at offset " + std::to_string(offset + done));
        if (written == 0)
            return failure("nothing written at offset " + std::to_string(offset + done));
        done += written;
    }
    return {};
}

Result<void> SystemPlatform::setLength(const File& file, std::uint64_t length) const
{
    FILE_END_OF_FILE_INFO end {};
    end.EndOfFile.QuadPart = LONGLONG(length);
    if (!::SetFileInformationByHandle(handleOf(file), FileEndOfFileInfo, &end, sizeof end))
        return failure("cannot set the length: " + systemError(::GetLastError()));
    return {};
}

Result<void> SystemPlatform::syncFile(const File& file) const
{
    if (!::FlushFileBuffers(handleOf(file)))
        return failure("cannot sync: " + systemError(::GetLastError()));
    return {};
}

Result<SaveTarget> SystemPlatform::resolveSaveTarget(const std::filesystem::path& path) const
{
    if (const auto accepted = windows::whyNameRefused(path.native()); !accepted)
        return failure(messagePath(path) + ": " + accepted.error().message);
    if (endsWithSeparator(path)) {
        if (::GetFileAttributesW(wide(path).c_str()) == INVALID_FILE_ATTRIBUTES)
            return failure("folder " + messagePath(firstMissingFolder(path.parent_path())) + " does not exist");
        return failure(messagePath(path) + " is a folder");
    }
    const std::filesystem::path full = std::filesystem::path(windows::withoutExtendedPrefix(wide(path)));

    // The file the path leads to, links and junctions followed as a load follows them.
    std::filesystem::path real = full;
    if (File followed = owned(openHandle(full, FILE_READ_ATTRIBUTES, 0)); handleOf(followed) != INVALID_HANDLE_VALUE) {
        auto resolved = finalPath(handleOf(followed), full);
        if (!resolved)
            return failure("cannot reach " + messagePath(full) + ": " + resolved.error().message);
        real = *resolved;
    } else {
        followed = File();
        const DWORD error = ::GetLastError();
        // A link whose target is gone: Windows gives no way to create through it that a load
        // would follow the same way, so it is refused rather than replaced by a plain file.
        if (error == ERROR_FILE_NOT_FOUND) {
            File link = owned(openHandle(full, FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT));
            if (handleOf(link) != INVALID_HANDLE_VALUE)
                return failure(messagePath(full) + " is a link that leads nowhere");
            link = File();
        } else if (error == ERROR_PATH_NOT_FOUND) {
            return failure("folder " + messagePath(firstMissingFolder(path.parent_path())) + " does not exist");
        } else {
            return failure("cannot reach " + messagePath(full) + ": " + systemError(error));
        }
    }

    const std::filesystem::path name = real.filename();
    if (name.empty() || name == L"." || name == L"..")
        return failure(messagePath(real) + " is a folder");
    auto folder = openFolder(real.parent_path());
    if (!folder)
        return std::unexpected(folder.error());
    SaveTarget target {std::move(*folder), name, std::nullopt};

    if (File entry = owned(openHandle(target.fullPath(), FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT));
        handleOf(entry) != INVALID_HANDLE_VALUE) {
        auto existing = describeHandle(handleOf(entry));
        if (!existing)
            return failure("cannot reach " + messagePath(target.fullPath()) + ": " + existing.error().message);
        target.existing = *existing;
    } else {
        entry = File();
        if (::GetLastError() != ERROR_FILE_NOT_FOUND)
            return failure("cannot reach " + messagePath(target.fullPath()) + ": " + systemError(::GetLastError()));
    }
    return target;
}

Result<void> SystemPlatform::checkWritable(const SaveTarget& target) const
{
    const std::filesystem::path file = target.fullPath();
    if (target.existing) {
        const DWORD attributes = ::GetFileAttributesW(wide(file).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return failure("cannot reach " + messagePath(file) + ": " + systemError(::GetLastError()));
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return failure("cannot replace " + messagePath(file) + ": it has the read-only attribute");
    }
    // The folder's access list decides whether a file may be added and removed there.
    File folder = owned(openHandle(target.folder.realPath, FILE_ADD_FILE | FILE_DELETE_CHILD, 0));
    if (handleOf(folder) == INVALID_HANDLE_VALUE) {
        folder = File();
        return failure("cannot write to folder " + messagePath(target.folder.realPath) + ": " + systemError(::GetLastError()));
    }
    return {};
}

// Full access for this process's user and nobody else, nothing inherited: as the POSIX side's
// mode 0600. The user is named by SID; Wine does not take the owner-rights SID for the owner.
Result<void> SystemPlatform::carryOverAttributes(const SaveTarget& target, const File& newFile) const
{
    // ReplaceFileW keeps the old file's access list and streams; its attributes are given here,
    // so that the new file stops being hidden as it takes the old one's place.
    const std::filesystem::path old = target.fullPath();
    const DWORD attributes = ::GetFileAttributesW(wide(old).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failure("cannot read the attributes of " + messagePath(old) + ": " + systemError(::GetLastError()));
    FILE_BASIC_INFO basic {};
    if (!::GetFileInformationByHandleEx(handleOf(newFile), FileBasicInfo, &basic, sizeof basic))
        return lastError();
    const DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
                                     | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    basic.FileAttributes = kept ? kept : FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileInformationByHandle(handleOf(newFile), FileBasicInfo, &basic, sizeof basic))
        return failure("cannot set the attributes: " + systemError(::GetLastError()));
    return {};
}

Result<File> SystemPlatform::lockExisting(const SaveTarget& target, LockPurpose purpose, Deadline deadline) const
{
    const std::filesystem::path path = target.fullPath();
    const DWORD access = purpose == LockPurpose::ForRewrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    // Another save may replace the file while this one waits for its lock: the lock that counts
    // is the one on the file the name leads to once it is held. The deadline bounds the whole.
    for (;;) {
        File file = owned(openHandle(path, access, FILE_FLAG_OPEN_REPARSE_POINT));
        if (handleOf(file) == INVALID_HANDLE_VALUE) {
            file = File();
            return failure("cannot open " + messagePath(path) + ": " + systemError(::GetLastError()));
        }
        const auto locked = describeHandle(handleOf(file));
        if (!locked)
            return failure("cannot open " + messagePath(path) + ": " + locked.error().message);
        if (locked->kind != ExistingFile::Kind::Regular)
            return failure(messagePath(path) + " is not a regular file");
        if (auto held = lockWhole(file, true, deadline); !held)
            return failure(messagePath(path) + ": " + held.error().message);
        if (names(target.folder, target.name, locked->identity))
            return file;
        if (std::chrono::steady_clock::now() >= deadline)
            return failure(messagePath(path) + " keeps being replaced by another program");
    }
}

Result<ExistingFile> SystemPlatform::describe(const File& file) const
{
    return describeHandle(handleOf(file));
}

// Windows syncs no folder (canSync is never set): the rename's write-through is what makes an
// entry last.
Result<void> SystemPlatform::syncFolder(const Folder&) const
{
    return {};
}

const Platform& systemPlatform()
{
    static const SystemPlatform system;
    return system;
}

// Windows has no signals that ask a program to end: a console's Ctrl+C ends it at once, and the
// temporary it leaves is removed by the next save into the folder.
SignalsHeldBack::SignalsHeldBack() = default;
SignalsHeldBack::~SignalsHeldBack() = default;

// Windows has no file-size signal: a write beyond a quota fails like any other.
void ignoreFileSizeSignal() {}

} // namespace platform
