#include "RecoveryWriter.h"

#include "FontFile.h"
#include "ReasonLine.h"
#include "RecoveryFolder.h"
#include "SystemPath.h"

#include <QFile>
#include <QLockFile>

#include <span>
#include <utility>

RecoveryWriter::RecoveryWriter(QString copyPath, QObject* parent) : QObject(parent), CopyPath_(std::move(copyPath)) {}

RecoveryWriter::~RecoveryWriter()
{
    if (Thread_.joinable()) {
        {
            const std::lock_guard lock(Mutex_);
            Stopping_ = true;
        }
        Changed_.notify_all();
        Thread_.join();
    }
}

void RecoveryWriter::write(RecoveryDocument document)
{
    ask(std::move(document));
}

void RecoveryWriter::remove()
{
    // Nothing was ever written: there is nothing to remove.
    if (!Thread_.joinable())
        return;
    ask(std::nullopt);
}

void RecoveryWriter::ask(std::optional<RecoveryDocument> document)
{
    {
        const std::lock_guard lock(Mutex_);
        Waiting_ = std::move(document);
        Asked_ = true;
    }
    // Started with the first copy: an editor whose font is never changed has no thread for it.
    if (!Thread_.joinable())
        Thread_ = std::thread(&RecoveryWriter::work, this);
    Changed_.notify_all();
}

Result<void> RecoveryWriter::finish()
{
    std::unique_lock lock(Mutex_);
    Changed_.wait(lock, [this] { return !Asked_ && !Busy_; });
    return LastResult_;
}

void RecoveryWriter::work()
{
    std::unique_lock lock(Mutex_);
    for (;;) {
        Changed_.wait(lock, [this] { return Asked_ || Stopping_; });
        // What was asked last is done even when stopping.
        if (!Asked_)
            return;
        const std::optional<RecoveryDocument> document = std::exchange(Waiting_, std::nullopt);
        Asked_ = false;
        Busy_ = true;
        lock.unlock();
        Result<void> result;
        if (document)
            result = writeCopy(*document);
        else
            removeCopy();
        lock.lock();
        Busy_ = false;
        LastResult_ = result;
        Changed_.notify_all();
    }
}

Result<void> RecoveryWriter::writeCopy(const RecoveryDocument& document)
{
    Result<void> result = [&]() -> Result<void> {
        if (!Lock_)
            Lock_ = lockRecoveryCopy(CopyPath_);
        if (!Lock_)
            return failure("cannot lock the recovery copy");
        const QByteArray bytes = encodeRecoveryCopy(document);
        const auto path = systemPath(CopyPath_);
        if (!path)
            return std::unexpected(path.error());
        // The same replace as a save: a kill at any moment leaves the previous copy or this one.
        const auto saved = writeFileSafely(
            *path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
        if (!saved)
            return std::unexpected(saved.error());
        return {};
    }();
    if (!result && !Failing_) {
        const QString reason = said(result.error().reason);
        QMetaObject::invokeMethod(this, [this, reason] { emit writeFailed(reason); }, Qt::QueuedConnection);
    }
    Failing_ = !result;
    return result;
}

void RecoveryWriter::removeCopy()
{
    if (Lock_)
        QFile::remove(CopyPath_);
    // Giving up the lock removes its file.
    Lock_.reset();
}
