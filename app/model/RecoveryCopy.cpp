/*
 * Packs a document into one self-checking byte array and unpacks it again. The outer layer holds
 * the magic number, the version, the content as one length-prefixed array and a hash of that
 * content; the inner layer holds the document's fields. Decoding goes from the outside in, and the
 * fields are read only once the header, the length and the hash agree. The stream carries no field
 * names, so contentOf and documentOf must handle the same fields in the same order and types.
 */
#include "RecoveryCopy.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include <string>
#include <utility>
#include <vector>

namespace {

// "DRVK", then the format's version; the data stream's own version is fixed for each.
constexpr quint32 Magic = 0x4452564B;
// Has to change with any change to the fields or to StreamVersion, because the decoder accepts
// only an equal number and reads everything after it by this layout.
constexpr quint32 Version = 1;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;
constexpr auto HashAlgorithm = QCryptographicHash::Sha256;

QByteArray bytesOf(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Accepts the Unicode range without the surrogates 0xD800 to 0xDFFF, which are halves of UTF-16
// pairs and no characters by themselves.
bool isCharacter(quint32 value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

QByteArray contentOf(const RecoveryDocument& document)
{
    // All 16 rows of every glyph, and the height apart: the rows below the height are no part of
    // the font's file but still the document's, back when the height grows again.
    FontDocument allRows = document.font;
    allRows.setHeight(MaxFontHeight);
    const std::vector<std::uint8_t> font = writeFont(allRows);
    QByteArray content;
    QDataStream out(&content, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size()));
    // The real height, which the font bytes no longer show: a font 12 rows high is written with
    // all 16 and a 12 here.
    out << quint8(document.font.FontHeight());
    out << bytesOf(document.font.WorkingDir()) << bytesOf(document.font.FontFileName());
    // The flag keeps a map file with an empty name apart from no map file; the string is written
    // either way, so the layout stays fixed.
    out << document.mapFile.has_value() << document.mapFile.value_or(QString());
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        out << quint32(document.map.character(code));
    out << document.fontFileOnDisk.modified << document.fontFileOnDisk.size << document.written;
    return content;
}

Result<RecoveryDocument> documentOf(const QByteArray& content)
{
    QDataStream in(content);
    in.setVersion(StreamVersion);
    QByteArray font;
    quint8 height = 0;
    QByteArray folder;
    QByteArray name;
    bool mapped = false;
    QString mapFile;
    in >> font >> height >> folder >> name >> mapped >> mapFile;
    RecoveryDocument document;
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
        quint32 character = 0;
        in >> character;
        // Checked before assign so that the map receives only valid characters. If the stream has
        // run out, the value read is 0, which passes here, and the status test after the loop
        // reports the damage.
        if (!isCharacter(character))
            return failure("the map holds a value that is no character");
        document.map.assign(code, char32_t(character));
    }
    in >> document.fontFileOnDisk.modified >> document.fontFileOnDisk.size >> document.written;
    // Bytes left over count as damage too, not only missing ones.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return failure("the content is damaged");
    const auto* fontBytes = reinterpret_cast<const std::uint8_t*>(font.constData());
    Result<FontDocument> read = readFont(std::span(fontBytes, std::size_t(font.size())));
    // The encoder raised the height to MaxFontHeight before writing, so any other height in the
    // font bytes means they did not come from it. The separate height is tested before setHeight
    // uses it.
    if (!read || read->FontHeight() != MaxFontHeight || height > MaxFontHeight)
        return failure("the font in it is damaged");
    document.font = std::move(*read);
    document.font.setHeight(height);
    document.font.setFileName(folder.toStdString(), name.toStdString());
    if (mapped)
        document.mapFile = mapFile;
    return document;
}

} // namespace

QByteArray encodeRecoveryCopy(const RecoveryDocument& document)
{
    const QByteArray content = contentOf(document);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    // The hash covers the content alone; the magic number and version are compared directly when
    // decoding.
    out << Magic << Version << content << QCryptographicHash::hash(content, HashAlgorithm);
    return bytes;
}

Result<RecoveryDocument> decodeRecoveryCopy(const QByteArray& bytes)
{
    // Tested before any parsing, so an oversized input is refused without copying its content.
    if (bytes.size() > MaxRecoveryCopySize)
        return failure("larger than any recovery copy", ErrorKind::TooLarge);
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != Magic)
        return failure("not a recovery copy");
    // Comes before the content is read, since another version may lay out what follows
    // differently.
    if (version != Version)
        return failure("a recovery copy of another version (" + std::to_string(version) + ")");
    // The data stream reads a length-prefixed array in steps of a megabyte at most, so a damaged
    // length costs no more memory than the bytes there are.
    QByteArray content;
    QByteArray hash;
    in >> content >> hash;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return failure("the copy is cut short or damaged");
    if (hash != QCryptographicHash::hash(content, HashAlgorithm))
        return failure("the copy is damaged (its hash differs)");
    return documentOf(content);
}
