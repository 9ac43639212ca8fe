/*
 * Keeps the user's choices between runs in the application's default QSettings store, grouped as
 * CharacterMaps, Preview, Windows and Dialogs. Each call makes its own QSettings, so no value is
 * cached here, and the application's names must be set before the first call.
 */
#include "app/EditorSettings.h"

#include <QSettings>
#include <QUrl>

namespace {

// A path holds the separator that QSettings reads as a group: each font's key is its path encoded.
QString mapKey(const QString& fontFile)
{
    // "/fonts/a.fnt" becomes "%2Ffonts%2Fa.fnt": plain ASCII, so fromLatin1 loses nothing and the
    // key stays one level below its group.
    return QStringLiteral("CharacterMaps/") + QString::fromLatin1(QUrl::toPercentEncoding(fontFile));
}

int number(const QString& key, int fallback)
{
    bool ok = false;
    const int value = QSettings().value(key).toInt(&ok);
    // toInt clears ok for an absent key as well as for text that is no number, so both give the
    // fallback.
    return ok ? value : fallback;
}

} // namespace

namespace EditorSettings {

QString characterMapOf(const QString& fontFile)
{
    return QSettings().value(mapKey(fontFile)).toString();
}

void setCharacterMapOf(const QString& fontFile, const QString& mapFile)
{
    QSettings settings;
    // Without an entry characterMapOf gives an empty string, the same answer as for a font that
    // never had a map.
    if (mapFile.isEmpty())
        settings.remove(mapKey(fontFile));
    else
        settings.setValue(mapKey(fontFile), mapFile);
}

QString previewText(const QString& fallback)
{
    // The fallback serves only while the key is absent: a stored empty text comes back empty.
    return QSettings().value(QStringLiteral("Preview/Text"), fallback).toString();
}

void setPreviewText(const QString& text)
{
    QSettings().setValue(QStringLiteral("Preview/Text"), text);
}

int previewScale(int fallback)
{
    return number(QStringLiteral("Preview/Scale"), fallback);
}

void setPreviewScale(int scale)
{
    QSettings().setValue(QStringLiteral("Preview/Scale"), scale);
}

int previewSpace(int fallback)
{
    return number(QStringLiteral("Preview/Space"), fallback);
}

void setPreviewSpace(int space)
{
    QSettings().setValue(QStringLiteral("Preview/Space"), space);
}

QByteArray windowGeometry(const QString& window)
{
    return QSettings().value(QStringLiteral("Windows/") + window).toByteArray();
}

void setWindowGeometry(const QString& window, const QByteArray& geometry)
{
    QSettings().setValue(QStringLiteral("Windows/") + window, geometry);
}

QString lastFolder(const QString& fallback)
{
    return QSettings().value(QStringLiteral("Dialogs/LastFolder"), fallback).toString();
}

void setLastFolder(const QString& folder)
{
    QSettings().setValue(QStringLiteral("Dialogs/LastFolder"), folder);
}

} // namespace EditorSettings
