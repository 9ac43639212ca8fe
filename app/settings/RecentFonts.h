#pragma once

#include <QString>
#include <QStringList>

// The fonts last loaded or saved, newest first, as the recent fonts menu lists them.
namespace RecentFonts {

constexpr int Kept = 10;

QStringList list();
// The file goes to the top of the list, once; the oldest beyond the ten kept is dropped. On
// Windows the system's recent documents hear of it too.
void add(const QString& canonicalPath);
void forget(const QString& canonicalPath);
void clear();

} // namespace RecentFonts
