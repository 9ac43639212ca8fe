#include "FontFile.h"
#include "Replace.h"

using namespace platform;

namespace {

Result<void> checkTarget(const SaveTarget& target)
{
    if (target.existing && target.existing->kind == ExistingFile::Kind::Folder)
        return failure(messagePath(target.fullPath()) + " is a folder");
    if (target.existing && target.existing->kind == ExistingFile::Kind::Other)
        return failure(messagePath(target.fullPath()) + " is not a regular file");
    return checkWritable(target);
}

Result<void> replace(const SaveTarget& target, std::span<const std::uint8_t> bytes, std::filesystem::path* keptCopy)
{
    // A rename would split the file's names: the others would keep the old font.
    if (target.existing && target.existing->links > 1)
        return rewriteInPlace(target, bytes, keptCopy);
    const Result<void> renamed = replaceByRename(target, bytes);
    if (renamed || renamed.error().kind != ErrorKind::WouldLoseSomething)
        return renamed;
    if (auto rewritten = rewriteInPlace(target, bytes, keptCopy); !rewritten)
        return failure(rewritten.error().message + " (written in place because a new file would not keep this: "
                       + renamed.error().message + ")");
    return {};
}

} // namespace

Result<void> writeFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             std::filesystem::path* keptCopy)
{
    const auto target = resolveSaveTarget(path);
    if (!target)
        return std::unexpected(target.error());
    if (auto refused = checkTarget(*target); !refused)
        return refused;
    return replace(*target, bytes, keptCopy);
}

Result<void> saveFontFile(const std::filesystem::path& path, const FontDocument& font, std::filesystem::path* keptCopy)
{
    const std::vector<std::uint8_t> bytes = writeFont(font);
    if (bytes.size() > MaxFontFileSize)
        return failure("the font would take " + std::to_string(bytes.size()) + " bytes, " + tooLargeReason(MaxFontFileSize)
                       + ", more than a load reads back", ErrorKind::TooLarge);
    return writeFileSafely(path, bytes, keptCopy);
}
