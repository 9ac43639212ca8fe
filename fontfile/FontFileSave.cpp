#include "fontfile/FontFile.h"
#include "fontfile/Replace.h"
#include "fontfile/SaveTarget.h"

namespace {

void setReason(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
}

std::optional<QString> replace(const SaveTarget& target, std::span<const std::uint8_t> bytes, QString* keptCopy)
{
    // A rename would split the file's names: the others would keep the old font.
    if (target.existing && target.existing->st_nlink > 1)
        return rewriteInPlace(target, bytes, keptCopy);
    const RenameOutcome renamed = replaceByRename(target, bytes);
    switch (renamed.result) {
    case RenameOutcome::Result::Replaced:
        return std::nullopt;
    case RenameOutcome::Result::Failed:
        return renamed.reason;
    case RenameOutcome::Result::WouldLoseSomething:
        break;
    }
    if (const auto failure = rewriteInPlace(target, bytes, keptCopy))
        return QStringLiteral("%1 (written in place because a new file would not keep this: %2)").arg(*failure, renamed.reason);
    return std::nullopt;
}

} // namespace

bool writeFontFileSafely(const QString& path, std::span<const std::uint8_t> bytes, QString* why, QString* keptCopy)
{
    auto resolved = resolveSaveTarget(path);
    if (const auto* refusal = std::get_if<QString>(&resolved)) {
        setReason(why, *refusal);
        return false;
    }
    const SaveTarget& target = std::get<SaveTarget>(resolved);
    if (const auto refusal = whyRefused(target)) {
        setReason(why, *refusal);
        return false;
    }
    if (const auto failure = replace(target, bytes, keptCopy)) {
        setReason(why, *failure);
        return false;
    }
    return true;
}
