/*
 * Keeps the old and new content of a file beside it while the file is overwritten, and puts the
 * old back when a rewrite was cut short. keep() builds the record under a hidden name and renames
 * it into place; the caller then overwrites the target and ends with remove(), after putBack() if
 * the writing failed. A later process enters through putRightInterruptedRewrite, which finds the
 * record by the target's identity and restores from it. The lock on the record connects the two
 * sides: held means the rewrite still runs, free means it died.
 */
#include "RewriteRecord.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// Content is copied and compared in pieces of this size, so memory use does not grow with the
// file.
constexpr std::size_t ChunkSize = 64 * 1024;

// The record: this header, then the old content, then the new.
constexpr std::array<std::uint8_t, 8> Magic {'D', 'R', 'A', 'V', 'I', 'K', 'R', 'W'};
constexpr std::uint64_t Version = 1;
constexpr std::size_t Fields = 5;  // version, device, file, old length, new length
// 8 + 8 * 5 = 48 bytes: the old content starts at offset 48, the new at 48 + oldLength.
constexpr std::size_t HeaderSize = Magic.size() + 8 * Fields;

struct Header {
    FileIdentity identity;
    std::uint64_t oldLength = 0;
    std::uint64_t newLength = 0;
};

// Each number is stored lowest byte first, whatever the machine's own byte order. oldLength is
// field 3 and starts at 8 + 8 * 3 = 32: a length of 300 (0x12C) gives 0x2C at 32, 0x01 at 33 and
// zeros up to 39.
std::array<std::uint8_t, HeaderSize> encode(const Header& header)
{
    std::array<std::uint8_t, HeaderSize> bytes {};
    std::copy(Magic.begin(), Magic.end(), bytes.begin());
    const std::uint64_t fields[Fields] = {Version, header.identity.device, header.identity.file, header.oldLength,
                                          header.newLength};
    for (std::size_t field = 0; field < Fields; ++field)
        for (std::size_t byte = 0; byte < 8; ++byte)
            bytes[Magic.size() + 8 * field + byte] = std::uint8_t(fields[field] >> (8 * byte));
    return bytes;
}

std::optional<Header> decode(std::span<const std::uint8_t> bytes)
{
    // The size is checked before any byte is looked at: a record cut within its header gives a
    // short read, which ends here.
    if (bytes.size() != HeaderSize || !std::equal(Magic.begin(), Magic.end(), bytes.begin()))
        return std::nullopt;
    // Starts at zero because the loop ORs each byte into its place.
    std::uint64_t fields[Fields] {};
    for (std::size_t field = 0; field < Fields; ++field)
        for (std::size_t byte = 0; byte < 8; ++byte)
            fields[field] |= std::uint64_t(bytes[Magic.size() + 8 * field + byte]) << (8 * byte);
    if (fields[0] != Version)
        return std::nullopt;
    return Header {{fields[1], fields[2]}, fields[3], fields[4]};
}

// Copies length bytes (all there are when none is given) from one file to another; the count copied.
Result<std::uint64_t> copyBytes(const Platform& system, const File& from, std::uint64_t fromOffset, const File& to,
                                std::uint64_t toOffset, std::optional<std::uint64_t> length = std::nullopt)
{
    std::vector<std::uint8_t> buffer(ChunkSize);
    std::uint64_t done = 0;
    while (!length || done < *length) {
        // With a length of 150000 the pieces are 65536, 65536 and 18928 bytes: the last is cut so
        // that nothing past the range is copied.
        const std::size_t wanted = length ? std::size_t(std::min<std::uint64_t>(ChunkSize, *length - done)) : ChunkSize;
        const auto got = system.readAt(from, std::span(buffer).first(wanted), fromOffset + done);
        if (!got)
            return std::unexpected(got.error());
        // A read of nothing is the end of the file. With a length given, the count returned is
        // then smaller than asked for, which is no error here: callers that need it all must
        // compare.
        if (*got == 0)
            break;
        if (auto written = system.writeAllAt(to, std::span(buffer).first(*got), toOffset + done); !written)
            return std::unexpected(written.error());
        done += *got;
    }
    return done;
}

// Finds the length by reading to the end, so it costs a pass over the whole file.
Result<std::uint64_t> lengthOf(const Platform& system, const File& file)
{
    std::vector<std::uint8_t> buffer(ChunkSize);
    std::uint64_t length = 0;
    for (;;) {
        const auto got = system.readAt(file, buffer, length);
        if (!got)
            return std::unexpected(got.error());
        if (*got == 0)
            return length;
        length += *got;
    }
}

// How many bytes from the starts of the two ranges are the same, up to length.
Result<std::uint64_t> commonPrefix(const Platform& system, const File& a, std::uint64_t aOffset, const File& b,
                                   std::uint64_t bOffset, std::uint64_t length)
{
    std::vector<std::uint8_t> first(ChunkSize), second(ChunkSize);
    std::uint64_t done = 0;
    while (done < length) {
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(ChunkSize, length - done));
        const auto gotFirst = system.readAt(a, std::span(first).first(wanted), aOffset + done);
        if (!gotFirst)
            return std::unexpected(gotFirst.error());
        const auto gotSecond = system.readAt(b, std::span(second).first(wanted), bOffset + done);
        if (!gotSecond)
            return std::unexpected(gotSecond.error());
        // Only bytes that both reads delivered can be compared. If 100 were wanted and one side
        // gave 80, at most 80 are counted and the loop ends.
        const std::size_t both = std::min(*gotFirst, *gotSecond);
        const auto mismatch = std::mismatch(first.begin(), first.begin() + std::ptrdiff_t(both), second.begin());
        done += std::uint64_t(mismatch.first - first.begin());
        if (mismatch.first != first.begin() + std::ptrdiff_t(both) || both < wanted)
            break;
    }
    return done;
}

// Whether the file holds what a rewrite from the record's old content to its new one leaves at
// some point: the new bytes up to where the writing got, then the old ones (the old length until
// the file is cut), or the new content whole. Anything else was written by someone else since.
Result<bool> leftByTheRewrite(const Platform& system, const File& file, const File& record, const Header& header)
{
    const auto length = lengthOf(system, file);
    if (!length)
        return std::unexpected(length.error());
    // The new content follows the old one in the record, so its start depends on the old length.
    const std::uint64_t newStart = HeaderSize + header.oldLength;
    const auto written = commonPrefix(system, file, 0, record, newStart, std::min(*length, header.newLength));
    if (!written)
        return std::unexpected(written.error());
    // The writing was complete and the length is right; only the sync or the removal of the record
    // may have been outstanding.
    if (*length == header.newLength && *written == header.newLength)
        return true;
    // A growing file caught part-way: with 100 old and 150 new bytes, a file of 120 that matches
    // the new content throughout has outgrown the old length but is not finished.
    if (*written == *length && header.oldLength < *length && *length <= header.newLength)
        return true;
    // Up to here the length has not changed: writing within the old length leaves it as it was,
    // and the cut comes after the last byte.
    if (*length != header.oldLength)
        return false;
    // With 100 old and 60 new bytes, a file of 100 whose first 40 match the new content must match
    // the old one from 40 to 100. Bytes that are the same in both contents may push the 40 higher,
    // which does no harm, as they fit either way.
    const auto rest = commonPrefix(system, file, *written, record, HeaderSize + *written, *length - *written);
    if (!rest)
        return std::unexpected(rest.error());
    return *rest == *length - *written;
}

// Absent also covers a record that exists but has to be left alone, so callers treat both alike.
// Dead means that nobody held its lock until we took it.
enum class RecordState { Absent, Busy, Dead };

struct FoundRecord {
    RecordState state = RecordState::Absent;
    File file;  // a dead one, locked by us
};

Result<FoundRecord> findRecord(const Platform& system, const SaveTarget& target)
{
    // The record's name is made from the identity of an existing file, so a free name has none to
    // look up.
    if (!target.existing || target.existing->kind != ExistingFile::Kind::Regular)
        return FoundRecord {};
    auto entry = system.openEntry(target.folder, rewriteRecordName(target.existing->identity));
    // A record we may not open is another user's: we could not trust it anyway.
    if (!entry || !*entry)
        return FoundRecord {};
    const auto described = system.describe(**entry);
    if (!described || described->kind != ExistingFile::Kind::Regular || !described->trusted)
        return FoundRecord {};
    const auto locked = system.tryLock(**entry);
    if (!locked)
        return std::unexpected(locked.error());
    // Without locks nobody can tell a running rewrite from a dead one: it is left alone.
    if (*locked == Platform::LockAttempt::Unsupported)
        return FoundRecord {};
    // No file goes along: the caller can only wait and look again.
    if (*locked == Platform::LockAttempt::Held)
        return FoundRecord {RecordState::Busy, File()};
    // The open file moves out together with its lock, so other programs see the record as busy
    // while the caller restores from it.
    return FoundRecord {RecordState::Dead, std::move(**entry)};
}

// With the record's lock held: checks it, puts its old content back and removes it; false when
// it was not one to put back.
Result<bool> restoreFrom(const Platform& system, const SaveTarget& target, const File& record, Deadline deadline)
{
    const std::string described = messagePath(target.fullPath());
    const std::filesystem::path name = rewriteRecordName(target.existing->identity);
    std::array<std::uint8_t, HeaderSize> headerBytes {};
    const auto got = system.readAt(record, headerBytes, 0);
    if (!got)
        return failure(described + " was left half written by an interrupted save, and its record cannot be read: ",
                       got.error());
    // Only the bytes really read are passed on; the rest of the array is zeros and no part of the
    // record.
    const auto header = decode(std::span(headerBytes).first(*got));
    const auto recordLength = lengthOf(system, record);
    // Records are renamed into place only once whole: this one was damaged since, and is of no use.
    if (!header || !recordLength || *recordLength != HeaderSize + header->oldLength + header->newLength
        || header->identity != target.existing->identity) {
        (void)system.removeFile(target.folder, name);
        return false;
    }

    // Taken before the comparison and kept until the return, so that the content compared is the
    // content overwritten.
    const auto file = system.lockExisting(target, LockPurpose::ForRewrite, deadline);
    if (!file)
        return failure(described + " was left half written by an interrupted save, and the old content cannot be put "
                       "back from " + messagePath(target.folder.realPath / name) + ": ", file.error());
    // The name may have been given to another file since the target was resolved. The old content
    // belongs to the file the record names, so a different one is not touched.
    const auto now = system.describe(*file);
    if (!now || now->identity != header->identity)
        return false;
    const auto fits = leftByTheRewrite(system, *file, record, *header);
    if (!fits)
        return failure("cannot compare " + described + " with the record of an interrupted save: ", fits.error());
    // Someone wrote the file after the interrupted rewrite: putting the old content back would
    // destroy that work.
    if (!*fits) {
        (void)system.removeFile(target.folder, name);
        return false;
    }
    // The length stops the copy at the end of the old content; without it the new content behind
    // it would be copied too.
    const auto copied = copyBytes(system, record, HeaderSize, *file, 0, header->oldLength);
    Result<void> back = copied ? Result<void>() : std::unexpected(copied.error());
    if (back && *copied != header->oldLength)
        back = failure("the record holds less than it says");
    // The copy alone does not shorten the file: one that had grown from 100 to 150 bytes would
    // keep 50 new ones at its end.
    if (back)
        back = system.setLength(*file, header->oldLength);
    if (back)
        back = system.syncFile(*file);
    if (!back)
        return failure(described + " was left half written by an interrupted save, and putting the old content back from "
                       + messagePath(target.folder.realPath / name) + " failed: ", back.error());
    // Only after the sync: until then the record may be the one whole copy of the old content on
    // the disk.
    if (auto removed = system.removeFile(target.folder, name); !removed)
        return failure("the old content of " + described + " is back, but ", removed.error());
    (void)system.syncFolder(target.folder);
    return true;
}

} // namespace

// Device and file number in hexadecimal: device 2051 and file 255 give .dravik-restore-803-ff. Two
// 64-bit numbers take at most 49 characters in all, so the buffer is large enough.
std::filesystem::path rewriteRecordName(const FileIdentity& identity)
{
    char name[64];
    std::snprintf(name, sizeof name, ".dravik-restore-%llx-%llx", static_cast<unsigned long long>(identity.device),
                  static_cast<unsigned long long>(identity.file));
    return name;
}

RewriteRecord::RewriteRecord(const Platform& system, const Folder& folder, NewFile file, std::filesystem::path name,
                             std::uint64_t oldLength)
    : system_(&system), folder_(&folder), file_(std::move(file)), name_(std::move(name)), oldLength_(oldLength)
{
}

Result<RewriteRecord> RewriteRecord::keep(const Platform& system, const SaveTarget& target, const File& file,
                                          std::span<const std::uint8_t> bytes)
{
    // The identity comes from the open, locked file and not from the target, which was resolved
    // earlier.
    const auto identity = system.describe(file);
    if (!identity)
        return std::unexpected(identity.error());
    // Private to the owner, since it receives a copy of content that the file's own mode may keep
    // from others.
    auto created = system.createHiddenFile(target.folder, true);
    if (!created)
        return failure("cannot create a file in " + messagePath(target.folder.realPath) + ": ", created.error());
    const auto dropTemporary = [&] {
        (void)created->file.close();
        (void)system.removeFile(target.folder, created->name);
    };
    // Leaves the first 48 bytes free: the header needs the old length, which is known only once
    // the copy is done.
    const auto oldLength = copyBytes(system, file, 0, created->file, HeaderSize);
    Result<void> kept = oldLength ? Result<void>() : std::unexpected(oldLength.error());
    if (kept)
        kept = system.writeAllAt(created->file, bytes, HeaderSize + *oldLength);
    if (kept)
        kept = system.writeAllAt(created->file, encode({identity->identity, *oldLength, bytes.size()}), 0);
    // Synced before the rename, so that a record found under its final name is whole even after a
    // power cut.
    if (kept)
        kept = system.syncFile(created->file);
    std::filesystem::path name = rewriteRecordName(identity->identity);
    // Refuse keeps a record already there from being replaced: it may hold the only old content of
    // an earlier rewrite.
    if (kept)
        kept = system.rename(target.folder, *created, name, OnExisting::Refuse);
    if (!kept) {
        dropTemporary();
        return failure("could not keep a record of " + messagePath(target.fullPath()) + ": " + kept.error().message);
    }
    // The record's own lock says that this rewrite is running; created stays open to hold it.
    if (auto synced = system.syncFolder(target.folder); !synced) {
        (void)system.removeFile(target.folder, name);
        return failure("could not keep a record of " + messagePath(target.fullPath()) + ": " + synced.error().message);
    }
    return RewriteRecord(system, target.folder, std::move(*created), std::move(name), *oldLength);
}

Result<void> RewriteRecord::putBack(const File& file) const
{
    // Reads through the handle open since keep(), so the record's lock stays held meanwhile.
    const auto copied = copyBytes(*system_, file_.file, HeaderSize, file, 0, oldLength_);
    if (!copied)
        return std::unexpected(copied.error());
    // Checked before the cut: a short copy must be reported and not synced as if it were whole.
    if (*copied != oldLength_)
        return failure("the record holds " + std::to_string(*copied) + " bytes instead of " + std::to_string(oldLength_));
    if (auto cut = system_->setLength(file, oldLength_); !cut)
        return cut;
    return system_->syncFile(file);
}

Result<void> RewriteRecord::remove()
{
    // The name goes first and the lock after it; the other way round, another program could find
    // the record unlocked and take the rewrite for a dead one. If the removal fails, the handle
    // stays open and putBack can still read from it.
    if (auto removed = system_->removeFile(*folder_, name_); !removed)
        return removed;
    (void)file_.file.close();
    return system_->syncFolder(*folder_);
}

Result<bool> putRightInterruptedRewrite(const Platform& system, const SaveTarget& target, Deadline deadline)
{
    // Looks the record up afresh each round, since it may vanish or lose its owner while we wait.
    // The deadline is checked only after a look, so even one already past allows one attempt.
    for (;;) {
        auto found = findRecord(system, target);
        if (!found)
            return std::unexpected(found.error());
        if (found->state == RecordState::Dead)
            return restoreFrom(system, target, found->file, deadline);
        if (found->state == RecordState::Absent)
            return false;
        // A rewrite runs, or another program puts this one right: it ends soon.
        if (std::chrono::steady_clock::now() >= deadline)
            return failure("cannot read " + messagePath(target.fullPath()) + ": another program is writing it (still "
                           "locked after " + std::to_string(LockWait.count()) + " seconds)");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Looks once and does not wait. A lookup that fails counts as no record.
bool hasRewriteRecord(const Platform& system, const SaveTarget& target)
{
    const auto found = findRecord(system, target);
    return found && found->state != RecordState::Absent;
}
