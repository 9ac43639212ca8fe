/*
 * Hashes the encoded recovery copy with its last two fields left empty, so documents that encode
 * alike have equal hex digests.
 */
#include "DocumentDigest.h"

#include <QCryptographicHash>

QByteArray documentDigest(const FontDocument& font, const CharacterMap& map, const std::optional<QString>& mapFile)
{
    return QCryptographicHash::hash(encodeRecoveryCopy(RecoveryDocument{font, map, mapFile, {}, {}}), QCryptographicHash::Sha1)
        .toHex();
}

QByteArray documentDigest(const RecoveryDocument& copy)
{
    return documentDigest(copy.font, copy.map, copy.mapFile);
}
