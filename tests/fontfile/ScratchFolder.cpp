/*
 * Wraps the file library's load and save for Qt path names, turning its errors into an empty
 * optional or false, and sets up and restores each test's surroundings.
 */
#include "ScratchFolder.h"

#include "FontFile.h"

#include <QFile>

#include <sys/stat.h>

namespace {

std::filesystem::path systemPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

std::optional<Bytes> loadBytes(const QString& path, std::string* why)
{
    auto loaded = readFontFile(systemPath(path));
    if (!loaded) {
        if (why)
            *why = loaded.error().message;
        return std::nullopt;
    }
    return std::move(loaded->bytes);
}

bool saveBytes(const QString& path, std::span<const std::uint8_t> bytes, QString* why)
{
    const auto saved = writeFileSafely(systemPath(path), bytes);
    if (!saved && why)
        *why = QString::fromStdString(saved.error().message);
    return saved.has_value();
}

void ScratchFolderTest::SetUp()
{
    // Set before the assertion, because TearDown runs even when that fails and restores this
    // value.
    previousUmask_ = ::umask(022);
    ASSERT_TRUE(folder_.isValid()) << folder_.errorString().toStdString();
}

void ScratchFolderTest::TearDown()
{
    // Newest first: steps added as A, B run as B, A, before folder_'s destructor removes the
    // folder.
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo)
        (*undo)();
    undo_.clear();
    ::umask(previousUmask_);
}
