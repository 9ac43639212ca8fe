#pragma once

#include "Bytes.h"

#include <QString>

#include <sys/types.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

// Making the entries of a test's folder; a failure throws.
void makeFolder(const QString& path);
void makeLink(const QString& link, const QString& target);
void makeHardLink(const QString& existing, const QString& link);
void makeFifo(const QString& path);
void makeSocket(const QString& path);
void setMode(const QString& path, mode_t mode);
mode_t modeOf(const QString& path);

// What this machine may refuse: the reason, so that the test can skip with it.
std::optional<std::string> makeCharacterDevice(const QString& path, unsigned major, unsigned minor);
std::optional<std::string> setOwner(const QString& path, uid_t owner, gid_t group);
std::optional<std::string> setAttribute(const QString& path, const std::string& name, const std::string& value);
// An ACL in setfacl's words, "u:nobody:rw" for instance; a default ACL for a folder with isDefault.
std::optional<std::string> setAcl(const QString& path, const QString& entries, bool isDefault = false);

// One entry of a folder as a save may change it: type, permission bits, owner, group, number of
// links, content (a file's length and fingerprint, a link's target, a device's numbers) and
// extended attributes, ACLs among them. Nothing is opened but regular files and folders.
struct EntrySnapshot {
    std::string type;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 1;
    std::string content;
    std::map<std::string, std::string> attributes;

    bool operator==(const EntrySnapshot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const EntrySnapshot& entry);

// A file or a link made by this process as it is now.
EntrySnapshot fileEntry(mode_t mode, const Bytes& bytes);
EntrySnapshot linkEntry(const std::string& target);
std::string contentOf(const Bytes& bytes);

// Every entry under a folder by its relative name; comparing two tells whether anything at all
// changed, a stray file included.
using TreeSnapshot = std::map<std::string, EntrySnapshot>;
TreeSnapshot snapshotTree(const QString& root);
