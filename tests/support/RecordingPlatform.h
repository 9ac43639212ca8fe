#pragma once

// A platform that stands between the file library and the system's own calls: it hands every
// call on, writes down in order the steps that change something or order them (a write, a sync, a
// lock, a rename, a removal), each naming the file it is done to, and can fail or interrupt
// any one call. Standard C++ only, so that the Windows suite uses it as the Linux one does.

#include "Platform.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class RecordingPlatform final : public platform::Platform {
public:
    // What is done at one call, by its number among all calls (from 0): before it is handed on,
    // and after. A hook may end the process there.
    struct Hook {
        int call = -1;
        std::function<void()> before;
        std::function<void()> after;
        bool fail = false;  // give a failure instead of handing the call on
        std::string step;   // instead of a number: the first call that is this step
    };

    explicit RecordingPlatform(const platform::Platform& system = platform::systemPlatform()) : system_(system) {}
    void setHook(Hook hook) { hook_ = std::move(hook); }

    // The steps as "write temporary", "sync target", "rename temporary over target", "sync folder":
    // the files are named by their part in the save (target, temporary, record).
    std::vector<std::string> steps() const;
    // How many calls were handed on or failed, all of them.
    int calls() const;

    Result<platform::File> openForReading(const std::filesystem::path& path, platform::Deadline deadline) const override;
    Result<std::size_t> readAt(const platform::File& file, std::span<std::uint8_t> bytes, std::uint64_t offset) const override;
    Result<void> writeAllAt(const platform::File& file, std::span<const std::uint8_t> bytes,
                            std::uint64_t offset) const override;
    Result<void> setLength(const platform::File& file, std::uint64_t length) const override;
    Result<void> syncFile(const platform::File& file) const override;
    Result<platform::ExistingFile> describe(const platform::File& file) const override;
    Result<platform::SaveTarget> resolveSaveTarget(const std::filesystem::path& path) const override;
    Result<void> checkWritable(const platform::SaveTarget& target) const override;
    Result<platform::NewFile> createHiddenFile(const platform::Folder& folder, bool privateToOwner) const override;
    Result<void> carryOverAttributes(const platform::SaveTarget& target, const platform::File& newFile) const override;
    Result<platform::File> lockExisting(const platform::SaveTarget& target, platform::LockPurpose purpose,
                                        platform::Deadline deadline) const override;
    Result<std::optional<platform::File>> openEntry(const platform::Folder& folder,
                                                    const std::filesystem::path& name) const override;
    Result<LockAttempt> tryLock(const platform::File& file) const override;
    bool names(const platform::Folder& folder, const std::filesystem::path& name,
               const platform::FileIdentity& identity) const override;
    Result<std::vector<std::filesystem::path>> temporaryNames(const platform::Folder& folder) const override;
    Result<void> rename(const platform::Folder& folder, platform::NewFile& file, const std::filesystem::path& to,
                        platform::OnExisting onExisting) const override;
    Result<void> removeFile(const platform::Folder& folder, const std::filesystem::path& name) const override;
    Result<void> syncFolder(const platform::Folder& folder) const override;

private:
    // Counts the call, runs the hook's parts around it, writes the step down when it has one.
    template <class Call>
    auto pass(const std::string& step, Call&& call) const -> decltype(call());

    std::string partOf(const platform::File& file) const;
    std::string partOf(const std::filesystem::path& name) const;
    void setPart(const platform::File& file, const std::string& part) const;

    const platform::Platform& system_;
    Hook hook_;
    mutable int calls_ = 0;
    mutable bool hooked_ = false;
    mutable std::vector<std::string> steps_;
    mutable std::map<std::intptr_t, std::string> parts_;
    mutable std::filesystem::path targetName_;
};
