#pragma once

#include "CharacterMap.h"
#include "FileOnDisk.h"
#include "FontDocument.h"
#include "FontFormat.h"
#include "Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// What a recovery copy keeps of a document with unsaved changes: enough to go on where the
// editor stopped, whatever happened to the files since.
struct RecoveryDocument {
    // Glyphs, height and trailer, as the game's format holds them with all 16 rows, and the font
    // file's folder and name.
    FontDocument font;
    // The map's letters themselves, so that the copy outlives the map file.
    CharacterMap map;
    std::optional<QString> mapFile;
    // The font file as the editor last read or wrote it: a save in place asks first when another
    // program has written it since.
    FileOnDisk fontFileOnDisk;
    // When the copy was made.
    QDateTime written;

    bool operator==(const RecoveryDocument&) const = default;
};

// No copy of a font that a load could read comes near this: the font's bytes are at most
// MaxFontFileSize, and the rest is two paths and the map.
inline constexpr qsizetype MaxRecoveryCopySize = qsizetype(MaxFontFileSize) + 1024 * 1024;

// The copy as a file holds it: Qt's data stream format behind a magic number and a version, and a
// hash of the content so that a damaged copy is known as such.
QByteArray encodeRecoveryCopy(const RecoveryDocument& document);
// The document back, or why the bytes are no copy this editor can use (another kind of file, a
// later version, damage of any kind). Memory stays within a small multiple of the bytes' size.
Result<RecoveryDocument> decodeRecoveryCopy(const QByteArray& bytes);
