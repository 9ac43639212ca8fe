#include "EditorSettings.h"

#include <QList>
#include <QSettings>

#include <utility>

namespace {

// A path holds the separator that QSettings reads as a group, so what is remembered for each font
// file is a list of pairs, each font file beside its value, as readable in the settings file as
// they are.
const QString MapsArray = QStringLiteral("CharacterMaps");
const QString SamplesArray = QStringLiteral("TracingSamples");
const QString FontKey = QStringLiteral("Font");
const QString MapKey = QStringLiteral("Map");
const QString SampleKey = QStringLiteral("Sample");

using FontValues = QList<std::pair<QString, QString>>;

FontValues fontValues(QSettings& settings, const QString& array, const QString& key)
{
    FontValues values;
    const int count = settings.beginReadArray(array);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        values.append({settings.value(FontKey).toString(), settings.value(key).toString()});
    }
    settings.endArray();
    return values;
}

QString valueOf(const QString& fontFile, const QString& array, const QString& key)
{
    QSettings settings = editorSettings();
    for (const auto& [font, value] : fontValues(settings, array, key)) {
        if (font == fontFile)
            return value;
    }
    return {};
}

// An empty value forgets the font file's.
void setValueOf(const QString& fontFile, const QString& value, const QString& array, const QString& key)
{
    QSettings settings = editorSettings();
    FontValues values = fontValues(settings, array, key);
    values.removeIf([&fontFile](const auto& entry) { return entry.first == fontFile; });
    if (!value.isEmpty())
        values.append({fontFile, value});
    settings.remove(array);
    settings.beginWriteArray(array, int(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(FontKey, values[i].first);
        settings.setValue(key, values[i].second);
    }
    settings.endArray();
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
    return valueOf(fontFile, MapsArray, MapKey);
}

void setCharacterMapOf(const QString& fontFile, const QString& mapFile)
{
    setValueOf(fontFile, mapFile, MapsArray, MapKey);
}

std::optional<TracingSample> tracingSampleOf(const QString& fontFile)
{
    // "SIZE BASELINE FILE": the file last, since a name may hold spaces.
    const QString value = valueOf(fontFile, SamplesArray, SampleKey);
    const QStringList parts = value.split(QLatin1Char(' '));
    if (parts.size() < 3)
        return std::nullopt;
    bool sizeOk = false;
    bool baselineOk = false;
    TracingSample sample{value.section(QLatin1Char(' '), 2), parts[0].toInt(&sizeOk), parts[1].toInt(&baselineOk)};
    if (!sizeOk || !baselineOk || sample.File.isEmpty())
        return std::nullopt;
    return sample;
}

void setTracingSampleOf(const QString& fontFile, const std::optional<TracingSample>& sample)
{
    const QString value = sample ? QStringLiteral("%1 %2 %3").arg(sample->PixelSize).arg(sample->Baseline).arg(sample->File)
                                 : QString();
    setValueOf(fontFile, value, SamplesArray, SampleKey);
}

std::optional<QString> previewText()
{
    const QVariant text = editorSettings().value(QStringLiteral("Preview/Text"));
    if (!text.isValid())
        return std::nullopt;
    return text.toString();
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
