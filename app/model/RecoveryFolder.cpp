/*
 * Uses lock files to tell the copies of running editors from those left behind. A copy and its
 * lock share a path up to the lock's suffix, and holding the lock is what gives an editor the
 * right to the copy. A scan of the folder tries every copy's lock, keeps the copies whose lock it
 * gets, and hands them out with the lock inside. The lock then lasts until the holder is destroyed
 * or removes the copy.
 */
#include "RecoveryFolder.h"

#include "SystemPath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace {

const QString CopySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");

// Appending the suffix keeps lock files out of the search for copies: "a.recovery.lock" does not
// match "*.recovery".
QString lockPathOf(const QString& copyPath)
{
    return copyPath + LockSuffix;
}

} // namespace

std::unique_ptr<QLockFile> lockRecoveryCopy(const QString& copyPath)
{
    auto lock = std::make_unique<QLockFile>(lockPathOf(copyPath));
    // Qt would otherwise take a lock older than 30 s as abandoned, and with it the copy of an
    // editor that has simply run that long.
    lock->setStaleLockTime(0);
    // A timeout of 0 makes one attempt without waiting. Null covers both a lock held elsewhere and
    // one that could not be created, so callers treat either as not theirs.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

QString newRecoveryCopyPath(const QString& folder)
{
    // Time, process id and a random number together keep names apart; the last is padded to eight
    // hex digits, so 48879 becomes 0000beef.
    const QString name = QStringLiteral("font-%1-%2-%3")
                             .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return QDir(folder).filePath(name + CopySuffix);
}

LeftRecoveryCopy::LeftRecoveryCopy(QString path, std::unique_ptr<QLockFile> lock)
    : Path_(std::move(path)), Lock_(std::move(lock))
{
}

// The moves and the destructor are defined here because the header only declares QLockFile, and
// unique_ptr needs the full type to delete one.
LeftRecoveryCopy::LeftRecoveryCopy(LeftRecoveryCopy&&) noexcept = default;
LeftRecoveryCopy& LeftRecoveryCopy::operator=(LeftRecoveryCopy&&) noexcept = default;
LeftRecoveryCopy::~LeftRecoveryCopy() = default;

Result<RecoveryDocument> LeftRecoveryCopy::read() const
{
    const auto file = readNamedFile(Path_, std::size_t(MaxRecoveryCopySize));
    if (!file)
        return std::unexpected(file.error());
    const std::vector<std::uint8_t>& bytes = file->bytes;
    return decodeRecoveryCopy(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

void LeftRecoveryCopy::remove()
{
    // The copy goes while the lock is still held; in the other order, another editor could take
    // the lock in between and offer a copy about to vanish.
    QFile::remove(Path_);
    Lock_.reset();
}

std::vector<LeftRecoveryCopy> leftRecoveryCopies(const QString& folder)
{
    const QDir dir(folder);
    std::vector<std::pair<QDateTime, LeftRecoveryCopy>> found;
    const QFileInfoList copies
        = dir.entryInfoList({QStringLiteral("*") + CopySuffix}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo& copy : copies)
        if (auto lock = lockRecoveryCopy(copy.filePath()))
            found.emplace_back(copy.lastModified(), LeftRecoveryCopy(copy.filePath(), std::move(lock)));
    // A lock whose editor died before it wrote its copy: taking it removes the stale file, and
    // giving it up again leaves nothing.
    for (const QFileInfo& lock : dir.entryInfoList({QStringLiteral("*") + CopySuffix + LockSuffix}, QDir::Files)) {
        // Cuts "a.recovery.lock" back to "a.recovery". Locks taken by the loop above are listed
        // here too, but their copies exist, so they are passed over.
        const QString copy = lock.filePath().chopped(LockSuffix.size());
        if (!QFileInfo::exists(copy))
            lockRecoveryCopy(copy);
    }
    // Compares the times only, as the copies themselves have no order; equal times keep the order
    // of the folder listing.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LeftRecoveryCopy> left;
    for (auto& [modified, copy] : found)
        left.push_back(std::move(copy));
    return left;
}
