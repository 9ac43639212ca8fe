#pragma once

// What loading and saving a font file ask of the operating system, and nothing more. The steps
// of a load and a save (how much to read, rename or rewrite in place, the record of a rewrite,
// putting it back) are the same everywhere and live above this; each platform gives these calls
// in files of its own (SystemPlatform.h: Posix*.cpp, Windows*.cpp). The steps reach them only
// through a Platform, so that a test can stand between the two and watch, fail or kill a step.
//
// Paths are used exactly as given: a name is never converted, so the bytes a caller passes are
// the bytes the system sees. Every failure comes back as a reason in English for the developer,
// naming the file where the caller would not know it.

#include "Result.h"
#ifdef _WIN32
#include "WindowsNames.h"
#endif

#ifndef _WIN32
#include <csignal>
#endif

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The path as a message shows it: the system's own bytes on POSIX, UTF-8 on Windows (where a
// path is UTF-16 and native() would not make a std::string) without the \\?\ prefix that the
// wide calls are given.
inline std::string messagePath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return windows::utf8(windows::withoutExtendedPrefix(path.native()));
#else
    return path.native();
#endif
}

// How long one load or one save waits, all told, for other programs' saves (or loads) of the
// same file to end before it gives up, however often the file changes meanwhile.
inline constexpr std::chrono::seconds LockWait {5};
using Deadline = std::chrono::steady_clock::time_point;
inline Deadline lockDeadline()
{
    return std::chrono::steady_clock::now() + LockWait;
}

// An open file or folder of the system, closed when it goes. Move only.
class File {
public:
    File() = default;
    explicit File(std::intptr_t handle) : handle_(handle) {}
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::intptr_t handle() const { return handle_; }
    bool isOpen() const { return handle_ != Closed; }
    // Closes now and says whether that worked: some file systems (NFS) report a failed write
    // only here. A lock held through this file ends with it.
    Result<void> close();

private:
    static constexpr std::intptr_t Closed = -1;
    std::intptr_t handle_ = Closed;
};

// The folder a save writes in, opened once so that every step names the same folder however
// its path changes meanwhile.
struct Folder {
    File handle;
    std::filesystem::path realPath;  // without links, for messages
    bool canSync = false;            // a folder we may only search cannot be synced
};

// Which file an entry is, so that a save can tell when the file changed under it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct ExistingFile {
    enum class Kind { Regular, Folder, Other };
    Kind kind = Kind::Regular;
    std::uint64_t links = 1;  // names the file has; more than one means it must be rewritten in place
    FileIdentity identity;
    // Owned by this program's user; trusted: by this user or the administrator, so that what it
    // holds can be taken as ours. Both always so where the system gives no owner to compare.
    bool ours = true;
    bool trusted = true;
};

// The file a save replaces: an entry of a real folder, found as the system finds the file that
// opening the same path reads.
struct SaveTarget {
    Folder folder;
    std::filesystem::path name;             // one component, never "." or ".."
    std::optional<ExistingFile> existing;   // what is there now, links not followed

    // Folder and name, for messages.
    std::filesystem::path fullPath() const { return folder.realPath / name; }
};

// A new file of the folder under a hidden name of its own (see createHiddenFile). The guard
// holds the file's lock on its own, so that file can be closed (and its close checked) before it
// is renamed while no other save takes it for the leftover of one that died.
struct NewFile {
    File file;
    std::filesystem::path name;
    File guard;
};

// ForRewrite opens a file for reading and writing, to be rewritten in place; ForReplace opens it
// only as far as its lock needs, to be renamed over while the lock is held.
enum class LockPurpose { ForRewrite, ForReplace };

// Whether renaming onto a name that is taken replaces the file there or fails (AlreadyExists).
enum class OnExisting { Replace, Refuse };

class Platform {
public:
    virtual ~Platform() = default;

    // Opens the file for reading, and only if it is a regular file: a folder fails with "is a
    // folder", a missing file with "no such file", a FIFO, socket or device with "is not a regular
    // file", anything else with the system's reason. Never waits for a writer to appear (a FIFO).
    // Holds a shared lock on the file for as long as it is open, so that no save that keeps to
    // these locks rewrites it meanwhile; waits until the deadline for a save under way to end,
    // then fails saying the file is being written. (A file system without locks is read unlocked.)
    virtual Result<File> openForReading(const std::filesystem::path& path, Deadline deadline) const = 0;

    // Reads up to bytes.size() bytes at the offset into bytes and gives how many came: 0 only at
    // the end of the file. An interrupted read is tried again, never reported.
    virtual Result<std::size_t> readAt(const File& file, std::span<std::uint8_t> bytes, std::uint64_t offset) const = 0;

    // Writes every byte at the offset, going on after short counts, or fails; a full disk or the
    // file-size limit is a failure like any other (never a signal that ends the program).
    virtual Result<void> writeAllAt(const File& file, std::span<const std::uint8_t> bytes, std::uint64_t offset) const = 0;

    // Cuts or extends the file to the length.
    virtual Result<void> setLength(const File& file, std::uint64_t length) const = 0;

    // Returns once the file's content and length are on the disk.
    virtual Result<void> syncFile(const File& file) const = 0;

    // What the open file is.
    virtual Result<ExistingFile> describe(const File& file) const = 0;

    // Follows the path's links as the system does (the folder part to its real folder, a link's
    // relative target against the real folder that holds the link), and opens the folder. A last
    // link that leads nowhere names the file to create; whatever else is there (a folder, a FIFO)
    // is described in existing, for the caller to refuse. Fails when the folder is missing,
    // naming the outermost folder that is ("nodir/", "nodir/X.DAT" and "nodir/sub/X.DAT" all
    // name "nodir"), when the path ends in a separator or "." or "..", after too many links, at a
    // link of the system's own (/proc/self/fd/N and the like, which name no file to replace), and
    // at a link in a world-writable sticky folder (/tmp) that neither the folder's owner nor this
    // user made, which the system itself would not follow where it protects such links.
    virtual Result<SaveTarget> resolveSaveTarget(const std::filesystem::path& path) const = 0;

    // Succeeds when the existing file (a regular one: the caller has refused anything else) may be
    // replaced and the folder lets a file be added (and removed). A file or folder whose
    // permissions make it read-only is refused even where the system would let this user write
    // it anyway (the administrator).
    virtual Result<void> checkWritable(const SaveTarget& target) const = 0;

    // A new file in the folder under a short hidden name of its own (a temporary: see
    // temporaryNames), created exclusively (it never opens an existing file, so two saves never
    // share one), open for reading and writing, locked for as long as its guard is open so that
    // no other save takes it for the leftover of a save that died, and short enough to fit
    // wherever the target's name fits. privateToOwner: readable and writable by its owner only; otherwise what
    // any new file gets here (umask, the folder's default ACL).
    virtual Result<NewFile> createHiddenFile(const Folder& folder, bool privateToOwner) const = 0;

    // Gives the new file what the existing one of the target has that a new file would not:
    // owner, group, the whole mode, extended attributes and the ACL. Fails, changing nothing of the
    // target, when one of them cannot be given; the save then rewrites the old file in place.
    virtual Result<void> carryOverAttributes(const SaveTarget& target, const File& newFile) const = 0;

    // Opens the target's existing file and takes an exclusive lock on it, waiting until the
    // deadline for another save or a load to end, then failing with a reason that says the file
    // is in use. The lock holds until the File is closed. When another save replaced the file
    // while this one waited, the lock is taken on the file the name leads to now: the File
    // returned is always the one the name names while the lock is held. Fails when that is no
    // longer a regular file.
    virtual Result<File> lockExisting(const SaveTarget& target, LockPurpose purpose, Deadline deadline) const = 0;

    // Opens the folder's entry of that name, links not followed, for reading and writing; none
    // when there is no such entry. Never waits (a FIFO).
    virtual Result<std::optional<File>> openEntry(const Folder& folder, const std::filesystem::path& name) const = 0;

    // Takes an exclusive lock of the whole file if no one holds one, without waiting: Held when
    // another open file (of this process or another) holds a lock on it; Unsupported where the
    // file system has no locks, so that nobody can tell whether a writer is still there.
    enum class LockAttempt { Taken, Held, Unsupported };
    virtual Result<LockAttempt> tryLock(const File& file) const = 0;

    // Whether the folder's entry of that name is the file of that identity.
    virtual bool names(const Folder& folder, const std::filesystem::path& name, const FileIdentity& identity) const = 0;

    // The folder's entries whose names only this program's temporaries have.
    virtual Result<std::vector<std::filesystem::path>> temporaryNames(const Folder& folder) const = 0;

    // Puts the new file in the place of `to` in one step, and gives it that name: whoever opens
    // `to` finds either the old file or the new one, never neither. With OnExisting::Refuse it
    // fails, of kind AlreadyExists, when `to` is taken at that moment, and changes nothing. Where
    // the system replaces a file only once nothing holds the new one open (Windows), its handles
    // are closed first.
    virtual Result<void> rename(const Folder& folder, NewFile& file, const std::filesystem::path& to,
                                OnExisting onExisting) const = 0;

    // Deletes the folder's file of that name.
    virtual Result<void> removeFile(const Folder& folder, const std::filesystem::path& name) const = 0;

    // Makes the folder's entries (a rename, a new or deleted file) last through a power cut; does
    // nothing for a folder that cannot be synced.
    virtual Result<void> syncFolder(const Folder& folder) const = 0;
};

// The system's own calls.
const Platform& systemPlatform();

// The signals that ask a program to end (SIGINT, SIGTERM, SIGHUP) wait while this lives, so that
// a save is finished or abandoned cleanly, its temporary gone, before the program ends by the
// signal, as it then does at once. A lock wait ends early, as a failure, when one has come.
// Nothing on Windows, where these signals do not exist.
class SignalsHeldBack {
public:
    SignalsHeldBack();
    ~SignalsHeldBack();
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
#ifndef _WIN32
    sigset_t previous_ {};
#endif
};

// Makes a write past the file-size limit fail like any other instead of ending the program.
// Called once, first thing in main(), by every program that saves.
void ignoreFileSizeSignal();

} // namespace platform
