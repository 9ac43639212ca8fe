#include "EditorSettings.h"

#include "FontFile.h"
#include "SystemPath.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>

namespace {

// Far beyond what the editor keeps; it bounds reading a file that is not ours.
constexpr std::size_t MaxSettingsSize = 1024 * 1024;
// Qt's own lock of the file, which other runs of the editor take too; waited for briefly.
constexpr int LockWaitMilliseconds = 800;
// A pause in the user's changes after which they are written.
constexpr int WritePause = 1500;

// A path holds the separator that QSettings reads as a group, so the maps are a list of pairs,
// each font file beside its map, as readable in the settings file as they are.
const QString MapsArray = QStringLiteral("CharacterMaps");
const QString MapsSize = MapsArray + QStringLiteral("/size");

QString fontKey(int entry)
{
    return MapsArray + QLatin1Char('/') + QString::number(entry) + QStringLiteral("/Font");
}

QString mapKey(int entry)
{
    return MapsArray + QLatin1Char('/') + QString::number(entry) + QStringLiteral("/Map");
}

using FontMaps = QList<std::pair<QString, QString>>;

// The list as QSettings writes an array (entries from 1, then the count); a count that is no
// number, or more than the entries there are, is taken as no list at all.
FontMaps fontMaps(const QMap<QString, QVariant>& values)
{
    bool isNumber = false;
    const int count = values.value(MapsSize).toInt(&isNumber);
    if (!isNumber || count < 0 || count > values.size())
        return {};
    FontMaps maps;
    for (int entry = 1; entry <= count; ++entry) {
        if (!values.contains(fontKey(entry)) || !values.contains(mapKey(entry)))
            return {};
        maps.append({values.value(fontKey(entry)).toString(), values.value(mapKey(entry)).toString()});
    }
    return maps;
}

// QSettings reads and writes only files: the bytes go through one in a private folder of ours.
QString privateCopy(const QTemporaryDir& folder)
{
    return folder.filePath(QStringLiteral("settings.ini"));
}

} // namespace

EditorSettings::EditorSettings(const QString& file, QObject* parent) : QObject(parent), file_(file)
{
    pause_.setSingleShot(true);
    pause_.setInterval(WritePause);
    connect(&pause_, &QTimer::timeout, this, &EditorSettings::writeNow);
    read();
}

EditorSettings::~EditorSettings()
{
    writeNow();
}

QString EditorSettings::standardFile()
{
#ifdef _WIN32
    const QString folder = qEnvironmentVariable("APPDATA");
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    return QDir(folder).filePath(QStringLiteral("dravik/font-editor.ini"));
}

void EditorSettings::read()
{
    const auto path = systemPath(file_);
    if (!path)
        return;
    // Only a regular file, never waiting for a writer to appear; none at all is no settings yet.
    const auto loaded = readFontFile(*path, MaxSettingsSize);
    const QTemporaryDir folder;
    if (!loaded || !folder.isValid())
        return;
    QFile copy(privateCopy(folder));
    if (!copy.open(QIODevice::WriteOnly)
        || copy.write(reinterpret_cast<const char*>(loaded->bytes.data()), qint64(loaded->bytes.size()))
               != qint64(loaded->bytes.size()))
        return;
    copy.close();
    const QSettings parsed(privateCopy(folder), QSettings::IniFormat);
    for (const QString& key : parsed.allKeys())
        values_.insert(key, parsed.value(key));
}

int EditorSettings::number(const QString& key, int fallback, int min, int max) const
{
    bool isNumber = false;
    const int value = values_.value(key).toInt(&isNumber);
    return isNumber && value >= min && value <= max ? value : fallback;
}

void EditorSettings::setNumber(const QString& key, int value)
{
    set(key, value);
}

bool EditorSettings::contains(const QString& key) const
{
    return values_.contains(key);
}

QString EditorSettings::text(const QString& key, const QString& fallback) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->toString();
}

void EditorSettings::setText(const QString& key, const QString& text)
{
    set(key, text);
}

QByteArray EditorSettings::bytes(const QString& key) const
{
    return values_.value(key).toByteArray();
}

void EditorSettings::setBytes(const QString& key, const QByteArray& bytes)
{
    set(key, bytes);
}

QStringList EditorSettings::texts(const QString& key) const
{
    return values_.value(key).toStringList();
}

void EditorSettings::setTexts(const QString& key, const QStringList& texts)
{
    set(key, texts);
}

QString EditorSettings::characterMapOf(const QString& fontFile) const
{
    for (const auto& [font, map] : fontMaps(values_)) {
        if (font == fontFile)
            return map;
    }
    return {};
}

void EditorSettings::setCharacterMapOf(const QString& fontFile, const QString& mapFile)
{
    FontMaps maps = fontMaps(values_);
    const FontMaps before = maps;
    maps.removeIf([&fontFile](const auto& entry) { return entry.first == fontFile; });
    if (!mapFile.isEmpty())
        maps.append({fontFile, mapFile});
    if (maps == before && values_.contains(MapsSize))
        return;
    values_.removeIf([](const auto& entry) { return entry.key().startsWith(MapsArray + QLatin1Char('/')); });
    for (int entry = 1; entry <= maps.size(); ++entry) {
        values_.insert(fontKey(entry), maps[entry - 1].first);
        values_.insert(mapKey(entry), maps[entry - 1].second);
    }
    values_.insert(MapsSize, int(maps.size()));
    changed_ = true;
    pause_.start();
}

void EditorSettings::set(const QString& key, const QVariant& value)
{
    const auto found = values_.find(key);
    if (found != values_.end() && *found == value)
        return;
    values_.insert(key, value);
    changed_ = true;
    pause_.start();
}

void EditorSettings::writeNow()
{
    pause_.stop();
    if (!changed_)
        return;
    const auto path = systemPath(file_);
    if (!path)
        return report(Problem::NotWritable);
    std::error_code error;
    // A link is followed to what it names; what is there must be a regular file, or nothing yet.
    const auto status = std::filesystem::status(*path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return report(Problem::NotARegularFile);

    const QTemporaryDir folder;
    QByteArray content;
    {
        QSettings out(privateCopy(folder), QSettings::IniFormat);
        for (auto value = values_.cbegin(); value != values_.cend(); ++value)
            out.setValue(value.key(), value.value());
        out.sync();
        if (!folder.isValid() || out.status() != QSettings::NoError)
            return report(Problem::NotWritable);
        QFile written(privateCopy(folder));
        if (!written.open(QIODevice::ReadOnly))
            return report(Problem::NotWritable);
        content = written.readAll();
    }

    QDir().mkpath(QFileInfo(file_).absolutePath());
    QLockFile lock(file_ + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMilliseconds))
        return report(lock.error() == QLockFile::LockFailedError ? Problem::InUse : Problem::NotWritable);
    const auto saved = writeFileSafely(*path, std::span(reinterpret_cast<const std::uint8_t*>(content.constData()),
                                                        std::size_t(content.size())));
    if (!saved)
        return report(Problem::NotWritable);
    changed_ = false;
}

void EditorSettings::writeWhenClosed(QObject* window)
{
    window->installEventFilter(this);
}

bool EditorSettings::eventFilter(QObject* watched, QEvent* event)
{
    // After the window's own handlers, which store its place and size.
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
        QTimer::singleShot(0, this, &EditorSettings::writeNow);
    return QObject::eventFilter(watched, event);
}

void EditorSettings::report(Problem problem)
{
    if (!reported_.insert(problem).second)
        return;
    emit notWritten(problem, file_);
}
