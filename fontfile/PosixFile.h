#pragma once

// Small POSIX building blocks of the file library: an owned descriptor, complete writes and
// copies, and the hidden file that a save writes first. Every failure comes back as a reason.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>

QString systemError(int error);

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept;
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now: some file systems (NFS) report a failed write only here.
    std::optional<QString> close();

private:
    int fd_ = -1;
};

// Writes every byte at the offset, going on after short counts, until done or an error.
std::optional<QString> writeAllAt(int fd, std::span<const std::uint8_t> bytes, off_t offset);

// Copies the whole content of one file to the start of another and gives its length.
std::optional<QString> copyContent(int from, int to, off_t* copied);

// A new file in the folder under a short hidden name of its own, created exclusively, so that it
// never meets an existing file and fits wherever the target's name fits.
struct HiddenFile {
    UniqueFd fd;
    QByteArray name;
};
std::optional<QString> createHiddenFile(int folder, mode_t mode, HiddenFile* created);
