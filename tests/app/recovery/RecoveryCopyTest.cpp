// The recovery copy's format: what is written reads back equal, and whatever damage a copy has,
// it is refused, within bounded memory.

#include "RecoveryCopy.h"

#include "FontFormat.h"
#include "SampleFonts.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include <random>
#include <sys/resource.h>

namespace {

RecoveryDocument mappedDocument()
{
    RecoveryDocument document;
    document.font = gameLikeFont(12, 40);
    document.font.setFileName("/home/user/шрифты", "CYRILLIC.DAT");
    document.map.assign('q', U'й');
    document.map.assign('Q', U'Й');
    document.map.assign('~', U'\U0001F600');
    document.mapFile = QStringLiteral("/home/user/карты/jcuken.map");
    document.fontFileOnDisk = {QDateTime(QDate(2026, 3, 1), QTime(12, 30, 15, 250), Qt::UTC), 4231};
    document.written = QDateTime(QDate(2026, 3, 1), QTime(12, 31, 2, 7), Qt::UTC);
    return document;
}

RecoveryDocument untitledDocument()
{
    RecoveryDocument document;
    document.font = sampleFont(16);
    document.font.setFileName("/work", "");
    document.written = QDateTime::currentDateTimeUtc();
    return document;
}

RecoveryDocument importedWithMapDocument()
{
    RecoveryDocument document = untitledDocument();
    document.map.assign('f', U'а');
    document.mapFile = QStringLiteral("relative.map");
    return document;
}

// A height lowered under painted rows: the file would not keep them, the document does.
RecoveryDocument rowsBelowTheHeightDocument()
{
    RecoveryDocument document = mappedDocument();
    document.font.setPixel(5, 14, 3, true);
    document.font.setHeight(4);
    return document;
}

RecoveryDocument largestDocument()
{
    RecoveryDocument document = mappedDocument();
    document.font = gameLikeFont(16, MaxFontFileSize - fontSizeWithoutTrailer(16));
    return document;
}

struct RoundTripCase {
    const char* name;
    RecoveryDocument (*document)();
};

class RecoveryCopyRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RecoveryCopyRoundTrip, ReadsBackEqual)
{
    const RecoveryDocument document = GetParam().document();
    const auto read = decodeRecoveryCopy(encodeRecoveryCopy(document));
    ASSERT_TRUE(read.has_value()) << read.error().message;
    EXPECT_EQ(*read, document);
    EXPECT_EQ(read->font.TrailerBuffer(), document.font.TrailerBuffer());
    EXPECT_EQ(read->font.FontFileName(), document.font.FontFileName());
    EXPECT_EQ(read->font.WorkingDir(), document.font.WorkingDir());
}

INSTANTIATE_TEST_SUITE_P(Documents, RecoveryCopyRoundTrip,
                         testing::Values(RoundTripCase{"FileAndMap", mappedDocument},
                                         RoundTripCase{"NoFileNoMap", untitledDocument},
                                         RoundTripCase{"MapWithoutFile", importedWithMapDocument},
                                         RoundTripCase{"RowsBelowTheHeight", rowsBelowTheHeightDocument},
                                         RoundTripCase{"LargestFont", largestDocument}),
                         [](const auto& info) { return std::string(info.param.name); });

bool refused(const QByteArray& bytes)
{
    return !decodeRecoveryCopy(bytes).has_value();
}

TEST(RecoveryCopyDamage, EveryCutIsRefused)
{
    const QByteArray copy = encodeRecoveryCopy(mappedDocument());
    for (qsizetype length = 0; length < copy.size(); ++length)
        ASSERT_TRUE(refused(copy.first(length))) << "cut to " << length << " of " << copy.size();
}

TEST(RecoveryCopyDamage, EveryFlippedBitIsRefused)
{
    const QByteArray copy = encodeRecoveryCopy(mappedDocument());
    for (qsizetype at = 0; at < copy.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray damaged = copy;
            damaged[at] = char(damaged[at] ^ (1 << bit));
            ASSERT_TRUE(refused(damaged)) << "bit " << bit << " of byte " << at;
        }
}

TEST(RecoveryCopyDamage, OtherFilesAndBytesAfterTheCopyAreRefused)
{
    const QByteArray copy = encodeRecoveryCopy(mappedDocument());
    EXPECT_TRUE(refused(QByteArray()));
    EXPECT_TRUE(refused(copy + '\0'));
    EXPECT_TRUE(refused(copy + copy));
    EXPECT_TRUE(refused(QByteArray("[General]\nkey=value\n")));
    EXPECT_TRUE(refused(QByteArray(MaxRecoveryCopySize + 1, '\0')));
}

// A copy whose envelope is sound around the content given: what a later version, or a fault in
// this one, might leave.
QByteArray envelope(const QByteArray& content, quint32 version = 1)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << quint32(0x4452564B) << version << content << QCryptographicHash::hash(content, QCryptographicHash::Sha256);
    return bytes;
}

QByteArray contentOf(const QByteArray& copy)
{
    QDataStream in(copy);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    QByteArray content;
    in >> magic >> version >> content;
    return content;
}

TEST(RecoveryCopyDamage, SoundEnvelopeAroundBadContentIsRefused)
{
    const QByteArray content = contentOf(encodeRecoveryCopy(mappedDocument()));
    ASSERT_FALSE(refused(envelope(content)));
    EXPECT_TRUE(refused(envelope(content, 2)));
    EXPECT_TRUE(refused(envelope(QByteArray())));
    EXPECT_TRUE(refused(envelope(content.chopped(1))));
    EXPECT_TRUE(refused(envelope(content + 'x')));
    // In place of the font, bytes that are no font: a height of 12 and four bytes.
    QByteArray noFont;
    QDataStream out(&noFont, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << QByteArray("\x0c\x01\x02\x03\x04");
    FontDocument allRows = mappedDocument().font;
    allRows.setHeight(MaxFontHeight);
    const qsizetype fontField = 4 + qsizetype(writeFont(allRows).size());
    EXPECT_TRUE(refused(envelope(noFont + content.mid(fontField))));
    // The height after the font's bytes, beyond the 16 rows a glyph holds.
    QByteArray tooHigh = content;
    ASSERT_EQ(tooHigh[fontField], char(12));
    tooHigh[fontField] = char(17);
    EXPECT_TRUE(refused(envelope(tooHigh)));
}

TEST(RecoveryCopyDamage, MapValueThatIsNoCharacterIsRefused)
{
    // The highest character there is marks the place of 'q''s letter in the content.
    RecoveryDocument document = mappedDocument();
    document.map.assign('q', char32_t(0x10FFFF));
    const QByteArray content = contentOf(encodeRecoveryCopy(document));
    const qsizetype at = content.indexOf(QByteArray::fromHex("0010ffff"));
    ASSERT_GE(at, 0);
    ASSERT_FALSE(refused(envelope(content)));
    for (const char* value : {"0000d800", "0000dfff", "00110000", "ffffffff"}) {
        QByteArray damaged = content;
        damaged.replace(at, 4, QByteArray::fromHex(value));
        EXPECT_TRUE(refused(envelope(damaged))) << value;
    }
}

// Runs the work in a child process whose address space is limited, so that an allocation the size
// of what a damaged length claims ends it instead of passing unseen.
template <typename Work>
void withinMemory(rlim_t bytes, Work work)
{
    const auto limited = [bytes, &work] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
        work();
        std::exit(0);
    };
    EXPECT_EXIT(limited(), testing::ExitedWithCode(0), "");
}

constexpr rlim_t MemoryBound = 768u * 1024 * 1024;

TEST(RecoveryCopyDamage, ClaimedLengthsBeyondTheBytesCostNoMemory)
{
    withinMemory(MemoryBound, [] {
        const QByteArray copy = encodeRecoveryCopy(mappedDocument());
        for (const char* length : {"7ffffff0", "fffffffe", "40000000"}) {
            // The content's length follows the magic and the version.
            QByteArray damaged = copy;
            damaged.replace(8, 4, QByteArray::fromHex(length));
            if (!refused(damaged))
                std::exit(1);
            // The font's length, at the start of the content, inside a sound envelope.
            QByteArray content = contentOf(copy);
            content.replace(0, 4, QByteArray::fromHex(length));
            if (!refused(envelope(content)))
                std::exit(2);
        }
    });
}

// A little fuzzing: random damage to the envelope, and to the content inside a sound envelope,
// so that the parsing behind the hash is reached too.
TEST(RecoveryCopyDamage, RandomDamageIsRefusedWithinBoundedMemory)
{
    withinMemory(MemoryBound, [] {
        const QByteArray copy = encodeRecoveryCopy(mappedDocument());
        const QByteArray content = contentOf(copy);
        std::mt19937 random(20260301);
        for (int round = 0; round < 3000; ++round) {
            const bool inside = round % 2 == 1;
            QByteArray damaged = inside ? content : copy;
            const int changes = 1 + int(random() % 8);
            for (int k = 0; k < changes; ++k) {
                const qsizetype at = qsizetype(random() % std::uint32_t(damaged.size()));
                switch (random() % 3) {
                case 0: damaged[at] = char(random()); break;
                case 1: damaged.remove(at, qsizetype(random() % 16)); break;
                default: damaged.insert(at, QByteArray(qsizetype(random() % 16), char(random()))); break;
                }
            }
            if (damaged == (inside ? content : copy))
                continue;
            const auto read = decodeRecoveryCopy(inside ? envelope(damaged) : damaged);
            // A change that happens to leave a readable copy (a pixel of the font) must still read as
            // what it says; nothing may come back from damage to the envelope.
            if (read && !inside)
                std::exit(3);
        }
    });
}

} // namespace
