#pragma once

#include <QString>
#include <QStringList>

class EditorSettings;

// The fonts last loaded or saved, newest first, as the recent fonts menu lists them.
namespace RecentFonts {

constexpr int Kept = 10;

QStringList list(const EditorSettings& settings);
// The file goes to the top of the list, once; the oldest beyond the ten kept is dropped. On
// Windows the system's recent documents hear of it too.
void add(EditorSettings& settings, const QString& canonicalPath);
void forget(EditorSettings& settings, const QString& canonicalPath);
void clear(EditorSettings& settings);

} // namespace RecentFonts
