// The file library's calls of the system on Windows for a folder's entries: the hidden files of
// a save, their locks, their names and their renaming into place.
#include "WindowsCalls.h"

#include <sddl.h>

#include <random>
#include <string>
#include <vector>

namespace platform {

using namespace windowscalls;

namespace {

constexpr int NameTries = 100;
constexpr wchar_t TemporaryPrefix[] = L".dfe";
constexpr std::size_t TemporaryNoise = 6;
constexpr wchar_t HexDigits[] = L"0123456789abcdef";
constexpr wchar_t RecordPrefix[] = L".dravik-restore-";

bool isTemporaryName(std::wstring_view name)
{
    constexpr std::size_t prefix = sizeof TemporaryPrefix / sizeof(wchar_t) - 1;
    return name.starts_with(TemporaryPrefix) && name.size() == prefix + TemporaryNoise
           && name.substr(prefix).find_first_not_of(HexDigits) == std::wstring_view::npos;
}

// The records of rewrites stay hidden, as the temporaries they were made from.
bool isHiddenName(const std::filesystem::path& name)
{
    return name.native().starts_with(RecordPrefix);
}

} // namespace

// Builds the SDDL text that createHiddenFile turns into a security descriptor for a private file.
// The user comes from the token of the process, not of the thread, so an impersonating thread
// still gets the process's own user.
Result<std::wstring> privateDescriptor()
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return lastError();
    // The SID that TOKEN_USER points to lies in this same buffer, so the buffer must live until
    // the SID has been turned into text. A SID takes at most 68 bytes, so 256 hold it and the
    // structure together.
    std::vector<std::uint8_t> user(256);
    DWORD length = 0;
    const BOOL got = ::GetTokenInformation(token, TokenUser, user.data(), DWORD(user.size()), &length);
    ::CloseHandle(token);
    if (!got)
        return lastError();
    wchar_t* sid = nullptr;
    if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid))
        return lastError();
    // D:P opens an access list that inherits nothing from the folder; its one entry allows (A)
    // full file access (FA) to the SID. The text of the SID is copied here, before LocalFree
    // releases it.
    std::wstring descriptor = L"D:P(A;;FA;;;" + std::wstring(sid) + L")";
    ::LocalFree(sid);
    return descriptor;
}

// On success the caller gets two open handles on one file: one to write through, and the guard,
// which carries the lock wherever the file system has locks. The name is relative to the folder.
Result<NewFile> SystemPlatform::createHiddenFile(const Folder& folder, bool privateToOwner) const
{
    PSECURITY_DESCRIPTOR ownerOnly = nullptr;
    if (privateToOwner) {
        const auto descriptor = privateDescriptor();
        if (!descriptor)
            return std::unexpected(descriptor.error());
        if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor->c_str(), SDDL_REVISION_1, &ownerOnly, nullptr))
            return lastError();
    }
    SECURITY_ATTRIBUTES security {sizeof(SECURITY_ATTRIBUTES), ownerOnly, FALSE};

    std::random_device seed;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    // The result starts as the failure of running out of tries. A lost try only continues, so this
    // message stands unless a success or a harder error replaces it.
    Result<NewFile> created = failure("no free hidden name after " + std::to_string(NameTries) + " tries");
    for (int attempt = 0; attempt < NameTries; ++attempt) {
        std::wstring name = TemporaryPrefix;
        for (std::size_t i = 0; i < TemporaryNoise; ++i)
            name += HexDigits[digit(seed)];
        // CREATE_NEW makes the system refuse a name that exists, so a clash of random names can
        // never open or empty another save's file.
        File file = owned(::CreateFileW(wide(folder.realPath / name).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                        ShareAll, privateToOwner ? &security : nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN, nullptr));
        if (handleOf(file) == INVALID_HANDLE_VALUE) {
            file = File();
            // Only a taken name is worth another try. An error such as a denied folder would come
            // back for every name, so it ends the loop at once.
            if (::GetLastError() == ERROR_FILE_EXISTS || ::GetLastError() == ERROR_ALREADY_EXISTS)
                continue;
            created = lastError();
            break;
        }
        // The lock is the guard's, a handle that only reads, so that the replacing of the old file
        // (which will not share a file open for writing) can go on while it is held.
        File guard = owned(::CreateFileW(wide(folder.realPath / name).c_str(), GENERIC_READ, ShareAll, nullptr,
                                         OPEN_EXISTING, 0, nullptr));
        if (handleOf(guard) == INVALID_HANDLE_VALUE) {
            guard = File();
            continue;
        }
        // Between its creation and its lock another save may have taken the file for a dead
        // one's leftover and removed it: then it is given up for a new name.
        const auto locked = tryLock(guard);
        if (!locked) {
            created = std::unexpected(locked.error());
            break;
        }
        const auto identity = describeHandle(handleOf(file));
        // The lock comes first and the name is checked after it, since a removal between the two
        // would go unseen the other way round. Unsupported passes as well as Taken, so a file
        // system without locks can still be saved to.
        if (*locked != LockAttempt::Held && identity && names(folder, name, identity->identity)) {
            created = NewFile {std::move(file), name, std::move(guard)};
            break;
        }
    }
    if (ownerOnly)
        ::LocalFree(ownerOnly);
    return created;
}
// Has three outcomes: the open file, an empty optional when the folder has no such entry, and an
// error for anything else, a missing folder included. A link is opened itself and not followed.
Result<std::optional<File>> SystemPlatform::openEntry(const Folder& folder, const std::filesystem::path& name) const
{
    File file = owned(openHandle(folder.realPath / name, GENERIC_READ | GENERIC_WRITE | DELETE, FILE_FLAG_OPEN_REPARSE_POINT));
    if (handleOf(file) != INVALID_HANDLE_VALUE)
        return std::optional<File>(std::move(file));
    file = File();
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND)
        return std::optional<File>();
    return failure("cannot open " + messagePath(folder.realPath / name) + ": " + systemError(error));
}
// Tries once and never waits, unlike lockWhole. A lock held elsewhere and a file system without
// locks are answers for the caller to weigh, not errors. The lock goes when the handle is closed.
Result<Platform::LockAttempt> SystemPlatform::tryLock(const File& file) const
{
    // The zeroed OVERLAPPED starts the range at offset 0, and the two MAXDWORD halves make it 2^64
    // - 1 bytes long, so it covers the file however far it grows.
    OVERLAPPED whole {};
    if (::LockFileEx(handleOf(file), LOCKFILE_FAIL_IMMEDIATELY | LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole))
        return LockAttempt::Taken;
    const DWORD error = ::GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
        return LockAttempt::Held;
    if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION)
        return LockAttempt::Unsupported;
    return failure("cannot lock: " + systemError(error));
}

// Tells whether the name still leads to the file with this identity, by comparing volume serial
// number and file index. A failure to open or describe the entry counts as no, so callers treat
// the name as lost.
bool SystemPlatform::names(const Folder& folder, const std::filesystem::path& name, const FileIdentity& identity) const
{
    File named = owned(openHandle(folder.realPath / name, FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT));
    if (handleOf(named) == INVALID_HANDLE_VALUE) {
        named = File();
        return false;
    }
    const auto now = describeHandle(handleOf(named));
    return now && now->identity == identity;
}

Result<std::vector<std::filesystem::path>> SystemPlatform::temporaryNames(const Folder& folder) const
{
    std::vector<std::filesystem::path> found;
    WIN32_FIND_DATAW entry {};
    // A search that cannot start gives an empty list and no error, whether nothing matched or the
    // folder could not be read.
    const HANDLE search = ::FindFirstFileW(wide(folder.realPath / (TemporaryPrefix + std::wstring(L"*"))).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return found;
    do {
        // The system's pattern is looser than the names made here: it ignores case and lets
        // anything follow the prefix. Only .dfe with six lowercase hex digits passes, ten
        // characters in all, as .dfe0a1b2c does and .dfe-notes does not.
        if (isTemporaryName(entry.cFileName))
            found.emplace_back(entry.cFileName);
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return found;
}

// Replaces an existing file with ReplaceFileW and otherwise moves the new one with MoveFileExW.
// file.name changes only on success, so after a failure it still holds the temporary name.
Result<void> SystemPlatform::rename(const Folder& folder, NewFile& file, const std::filesystem::path& to,
                                     OnExisting onExisting) const
{
    const std::wstring source = wide(folder.realPath / file.name);
    const std::wstring target = wide(folder.realPath / to);
    if (onExisting == OnExisting::Replace && ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // ReplaceFileW takes the new file only while nothing holds it open.
        (void)file.file.close();
        (void)file.guard.close();
        // Keeps the old file's access list and streams; without a backup name, a failure at any
        // step leaves the old file under its name.
        if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            file.name = to;
            return {};
        }
        // The old file may vanish after the attribute check above. Then there is nothing to
        // replace, and the plain move below finishes the work.
        if (::GetLastError() != ERROR_FILE_NOT_FOUND)
            return failure("cannot replace " + messagePath(folder.realPath / to) + ": " + systemError(::GetLastError()));
    }
    // A new font is not hidden as its temporary file was.
    if (const DWORD attributes = ::GetFileAttributesW(source.c_str());
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) && !isHiddenName(to))
        ::SetFileAttributesW(source.c_str(), (attributes & ~DWORD(FILE_ATTRIBUTE_HIDDEN)) | FILE_ATTRIBUTE_NORMAL);
    // With Refuse no flag is passed, so the move itself fails on an existing target and no
    // separate check can be outrun by another program. With Replace the flag covers a target that
    // appears after the check above.
    const DWORD replace = onExisting == OnExisting::Replace ? MOVEFILE_REPLACE_EXISTING : 0;
    if (::MoveFileExW(source.c_str(), target.c_str(), replace | MOVEFILE_WRITE_THROUGH)) {
        file.name = to;
        return {};
    }
    const DWORD error = ::GetLastError();
    // The kind AlreadyExists lets a caller tell a taken name from other failures without reading
    // the message.
    if (onExisting == OnExisting::Refuse && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS))
        return failure(messagePath(folder.realPath / to) + " already exists", ErrorKind::AlreadyExists);
    return failure("cannot rename to " + messagePath(folder.realPath / to) + ": " + systemError(error));
}

Result<void> SystemPlatform::removeFile(const Folder& folder, const std::filesystem::path& name) const
{
    if (!::DeleteFileW(wide(folder.realPath / name).c_str()))
        return lastError();
    return {};
}
} // namespace platform
