#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

// The editor's one settings file, ~/.config/dravik/font-editor.ini: the choices that outlive a
// run, in the ini format so that tests can point QSettings::setPath at a folder of their own. The
// main window's own behaviour never depends on any of it: only the windows and dialogs that came
// after it, and the map of each font file, are kept.
inline QSettings editorSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("dravik"), QStringLiteral("font-editor"));
}

// What the map choice, the text preview and the import dialog remember there.
namespace EditorSettings {

// The whole number stored under the key; the fallback while none is stored or the value is none.
int number(const QString& key, int fallback);

// The map chosen for a font file, by the font file's canonical path; empty when none is.
QString characterMapOf(const QString& fontFile);
// An empty map forgets the font file's map.
void setCharacterMapOf(const QString& fontFile, const QString& mapFile);

// The text preview's line and settings; the fallback while none is stored.
QString previewText(const QString& fallback);
void setPreviewText(const QString& text);
int previewScale(int fallback);
void setPreviewScale(int scale);
int previewSpace(int fallback);
void setPreviewSpace(int space);

// A window's place and size, as QWidget::saveGeometry gives them; empty while none is stored.
QByteArray windowGeometry(const QString& window);
void setWindowGeometry(const QString& window, const QByteArray& geometry);

// The folder of the source file the import dialog read last; the fallback while none is stored.
QString lastFolder(const QString& fallback);
void setLastFolder(const QString& folder);

// The fonts last loaded or saved, by canonical path, newest first.
QStringList recentFonts();
void setRecentFonts(const QStringList& fonts);

} // namespace EditorSettings
