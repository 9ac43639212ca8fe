#include "EditorSettings.h"

#include <QList>
#include <QSettings>

#include <utility>

namespace {

// A path holds the separator that QSettings reads as a group, so the maps are a list of pairs,
// each font file beside its map, as readable in the settings file as they are.
const QString MapsArray = QStringLiteral("CharacterMaps");
const QString FontKey = QStringLiteral("Font");
const QString MapKey = QStringLiteral("Map");

using FontMaps = QList<std::pair<QString, QString>>;

FontMaps fontMaps(QSettings& settings)
{
    FontMaps maps;
    const int count = settings.beginReadArray(MapsArray);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        maps.append({settings.value(FontKey).toString(), settings.value(MapKey).toString()});
    }
    settings.endArray();
    return maps;
}

} // namespace

namespace EditorSettings {

int number(const QString& key, int fallback)
{
    bool ok = false;
    const int value = editorSettings().value(key).toInt(&ok);
    return ok ? value : fallback;
}

QString characterMapOf(const QString& fontFile)
{
    QSettings settings = editorSettings();
    for (const auto& [font, map] : fontMaps(settings)) {
        if (font == fontFile)
            return map;
    }
    return {};
}

void setCharacterMapOf(const QString& fontFile, const QString& mapFile)
{
    QSettings settings = editorSettings();
    FontMaps maps = fontMaps(settings);
    maps.removeIf([&fontFile](const auto& entry) { return entry.first == fontFile; });
    if (!mapFile.isEmpty())
        maps.append({fontFile, mapFile});
    settings.remove(MapsArray);
    settings.beginWriteArray(MapsArray, int(maps.size()));
    for (int i = 0; i < maps.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(FontKey, maps[i].first);
        settings.setValue(MapKey, maps[i].second);
    }
    settings.endArray();
}

QString previewText(const QString& fallback)
{
    return editorSettings().value(QStringLiteral("Preview/Text"), fallback).toString();
}

void setPreviewText(const QString& text)
{
    editorSettings().setValue(QStringLiteral("Preview/Text"), text);
}

int previewScale(int fallback)
{
    return number(QStringLiteral("Preview/Scale"), fallback);
}

void setPreviewScale(int scale)
{
    editorSettings().setValue(QStringLiteral("Preview/Scale"), scale);
}

int previewSpace(int fallback)
{
    return number(QStringLiteral("Preview/Space"), fallback);
}

void setPreviewSpace(int space)
{
    editorSettings().setValue(QStringLiteral("Preview/Space"), space);
}

QByteArray windowGeometry(const QString& window)
{
    return editorSettings().value(QStringLiteral("Windows/") + window).toByteArray();
}

void setWindowGeometry(const QString& window, const QByteArray& geometry)
{
    editorSettings().setValue(QStringLiteral("Windows/") + window, geometry);
}

QString lastFolder(const QString& fallback)
{
    return editorSettings().value(QStringLiteral("Dialogs/LastFolder"), fallback).toString();
}

void setLastFolder(const QString& folder)
{
    editorSettings().setValue(QStringLiteral("Dialogs/LastFolder"), folder);
}

QStringList recentFonts()
{
    return editorSettings().value(QStringLiteral("Recent/Fonts")).toStringList();
}

void setRecentFonts(const QStringList& fonts)
{
    editorSettings().setValue(QStringLiteral("Recent/Fonts"), fonts);
}

} // namespace EditorSettings
