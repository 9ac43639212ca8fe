#pragma once

#include <QDateTime>
#include <QtGlobal>

// What the font's own file was like when the editor last read or wrote it; another program that
// writes the file changes it.
struct FileOnDisk {
    QDateTime modified;
    qint64 size = -1;

    bool operator==(const FileOnDisk&) const = default;
};
