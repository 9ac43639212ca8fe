/*
 * Forwards calls to the system's platform through pass(), which numbers them, applies the hook and
 * writes down those with a step name; names() does its own counting. Step names need to know which
 * file is meant: an open file is looked up by its handle in parts_, which the calls that open,
 * create, lock or rename files fill in, and a bare name is compared with targetName_. That name is
 * known only after resolveSaveTarget() has succeeded, so it has to come before steps that tell
 * files apart by name.
 */
#include "RecordingPlatform.h"

using namespace platform;

namespace {

const std::string RecordPrefix = ".dravik-restore-";

} // namespace

// An empty step is counted, and can be hooked by its number, but is not written down. The result
// has the type of the wrapped call, so that type must be one a failure() converts to.
template <class Call>
auto RecordingPlatform::pass(const std::string& step, Call&& call) const -> decltype(call())
{
    const int number = calls_++;
    // A step name in the hook takes precedence over its number. With neither set, call is -1 and
    // matches nothing, as numbers start at 0; call = 2 means the third call. hooked_ is never
    // cleared, so one object fires one hook at most.
    const bool hooked = !hooked_ && (hook_.step.empty() ? number == hook_.call : step == hook_.step);
    hooked_ = hooked_ || hooked;
    if (hooked && hook_.before)
        hook_.before();
    // The system is not called and the after part does not run, but the before part already has.
    if (hooked && hook_.fail) {
        if (!step.empty())
            steps_.push_back("failed " + step);
        return failure("the test failed this call (" + step + ")");
    }
    auto result = call();
    // Written down once the call has returned, even if the system itself gave a failure; "failed"
    // marks only failures made by the hook. It comes ahead of the after part, which may end the
    // process or read the steps.
    if (!step.empty())
        steps_.push_back(step);
    if (hooked && hook_.after)
        hook_.after();
    return result;
}

std::vector<std::string> RecordingPlatform::steps() const
{
    return steps_;
}

int RecordingPlatform::calls() const
{
    return calls_;
}

std::string RecordingPlatform::partOf(const File& file) const
{
    const auto found = parts_.find(file.handle());
    return found == parts_.end() ? "an unknown file" : found->second;
}

// The target's name is tested first, then the prefix; any other name counts as temporary. So
// ".dravik-restore-1" is a record unless it is the target itself. The prefix goes through a path
// because native strings are wide on Windows.
std::string RecordingPlatform::partOf(const std::filesystem::path& name) const
{
    if (name == targetName_)
        return "target";
    if (name.native().starts_with(std::filesystem::path(RecordPrefix).native()))
        return "record";
    return "temporary";
}

// Overwrites an earlier entry, since the system can give a closed file's handle to the next one
// opened.
void RecordingPlatform::setPart(const File& file, const std::string& part) const
{
    parts_[file.handle()] = part;
}

Result<File> RecordingPlatform::openForReading(const std::filesystem::path& path, Deadline deadline) const
{
    auto opened = pass("", [&] { return system_.openForReading(path, deadline); });
    if (opened)
        setPart(*opened, "target");
    return opened;
}

Result<std::size_t> RecordingPlatform::readAt(const File& file, std::span<std::uint8_t> bytes, std::uint64_t offset) const
{
    return pass("", [&] { return system_.readAt(file, bytes, offset); });
}

Result<void> RecordingPlatform::writeAllAt(const File& file, std::span<const std::uint8_t> bytes, std::uint64_t offset) const
{
    return pass("write " + partOf(file), [&] { return system_.writeAllAt(file, bytes, offset); });
}

Result<void> RecordingPlatform::setLength(const File& file, std::uint64_t length) const
{
    return pass("set the length of " + partOf(file), [&] { return system_.setLength(file, length); });
}

Result<void> RecordingPlatform::syncFile(const File& file) const
{
    return pass("sync " + partOf(file), [&] { return system_.syncFile(file); });
}

Result<ExistingFile> RecordingPlatform::describe(const File& file) const
{
    return pass("", [&] { return system_.describe(file); });
}

Result<SaveTarget> RecordingPlatform::resolveSaveTarget(const std::filesystem::path& path) const
{
    auto target = pass("", [&] { return system_.resolveSaveTarget(path); });
    // Kept for partOf(), which compares later names with it.
    if (target)
        targetName_ = target->name;
    return target;
}

Result<void> RecordingPlatform::checkWritable(const SaveTarget& target) const
{
    return pass("", [&] { return system_.checkWritable(target); });
}

Result<NewFile> RecordingPlatform::createHiddenFile(const Folder& folder, bool privateToOwner) const
{
    auto created = pass("create temporary", [&] { return system_.createHiddenFile(folder, privateToOwner); });
    if (created)
        setPart(created->file, "temporary");
    return created;
}

Result<void> RecordingPlatform::carryOverAttributes(const SaveTarget& target, const File& newFile) const
{
    return pass("give " + partOf(newFile) + " the target's attributes",
                [&] { return system_.carryOverAttributes(target, newFile); });
}

Result<File> RecordingPlatform::lockExisting(const SaveTarget& target, LockPurpose purpose, Deadline deadline) const
{
    auto locked = pass("lock target", [&] { return system_.lockExisting(target, purpose, deadline); });
    if (locked)
        setPart(*locked, "target");
    return locked;
}

Result<std::optional<File>> RecordingPlatform::openEntry(const Folder& folder, const std::filesystem::path& name) const
{
    auto opened = pass("", [&] { return system_.openEntry(folder, name); });
    // A success can still hold no file, so both levels are checked before the handle is used.
    if (opened && *opened)
        setPart(**opened, partOf(name));
    return opened;
}

Result<Platform::LockAttempt> RecordingPlatform::tryLock(const File& file) const
{
    return pass("", [&] { return system_.tryLock(file); });
}

// A bool cannot carry a failure, so this does not go through pass(). It takes a number like the
// other calls, but only a hook set by number can land here, and then just its before part runs;
// its fail and after are passed over, and the hook is spent.
bool RecordingPlatform::names(const Folder& folder, const std::filesystem::path& name, const FileIdentity& identity) const
{
    const int number = calls_++;
    if (!hooked_ && hook_.step.empty() && number == hook_.call) {
        hooked_ = true;
        if (hook_.before)
            hook_.before();
    }
    return system_.names(folder, name, identity);
}

Result<std::vector<std::filesystem::path>> RecordingPlatform::temporaryNames(const Folder& folder) const
{
    return pass("", [&] { return system_.temporaryNames(folder); });
}

Result<void> RecordingPlatform::rename(const Folder& folder, NewFile& file, const std::filesystem::path& to,
                                       OnExisting onExisting) const
{
    // Built before the call, while file.name is still the old name. A temporary moved to a
    // record's name without Replace reads "rename temporary onto free record".
    const std::string step = "rename " + partOf(file.name) + (onExisting == OnExisting::Replace ? " over " : " onto free ")
                             + partOf(to);
    auto renamed = pass(step, [&] { return system_.rename(folder, file, to, onExisting); });
    // The open handle outlives the rename, so it takes the part of its new name, and later writes
    // and syncs through it are recorded under that.
    if (renamed && file.file.isOpen())
        setPart(file.file, partOf(to));
    return renamed;
}

Result<void> RecordingPlatform::removeFile(const Folder& folder, const std::filesystem::path& name) const
{
    return pass("remove " + partOf(name), [&] { return system_.removeFile(folder, name); });
}

Result<void> RecordingPlatform::syncFolder(const Folder& folder) const
{
    return pass("sync folder", [&] { return system_.syncFolder(folder); });
}
