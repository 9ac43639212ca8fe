#pragma once

#include "fontfile/PosixFile.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <optional>
#include <variant>

// The file a save replaces: an entry of a real folder, found as the kernel finds the file that a
// load of the same path opens. The folder stays open, so every later step names the same folder
// and no path grows beyond what the system allows.
struct SaveTarget {
    UniqueFd folder;
    bool folderCanSync = false;   // a folder we may only search cannot be synced
    QByteArray folderPath;        // its real path, for messages
    QByteArray name;
    std::optional<struct stat> existing;  // what is there now, links not followed

    QString describe() const;
};

// Follows the links of the path: the folder part by realpath, each link's relative target against
// the real folder that holds the link. A last link that leads nowhere names the file to create.
std::variant<SaveTarget, QString> resolveSaveTarget(const QString& path);

// Why the target may not be saved to, before anything is written: only a regular file or a free
// name in a folder that lets a file be added is a target.
std::optional<QString> whyRefused(const SaveTarget& target);
