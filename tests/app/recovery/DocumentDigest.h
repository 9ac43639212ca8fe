#pragma once

#include "RecoveryCopy.h"

#include <QByteArray>

// What a document is, in a few bytes a child editor can tell its test on a pipe: a hash of
// everything a recovery copy keeps of it but its file's state on disk and the copy's time.
QByteArray documentDigest(const FontDocument& font, const CharacterMap& map, const std::optional<QString>& mapFile);
QByteArray documentDigest(const RecoveryDocument& copy);
