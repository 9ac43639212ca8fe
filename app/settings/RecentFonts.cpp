#include "RecentFonts.h"

#include "EditorSettings.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <shlobj.h>
#endif

namespace RecentFonts {

QStringList list()
{
    QStringList fonts = EditorSettings::recentFonts();
    fonts.removeAll(QString());
    fonts.removeDuplicates();
    if (fonts.size() > Kept)
        fonts.resize(Kept);
    return fonts;
}

void add(const QString& canonicalPath)
{
    if (canonicalPath.isEmpty())
        return;
    QStringList fonts = list();
    fonts.removeAll(canonicalPath);
    fonts.prepend(canonicalPath);
    if (fonts.size() > Kept)
        fonts.resize(Kept);
    EditorSettings::setRecentFonts(fonts);
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(canonicalPath).toStdWString();
    SHAddToRecentDocs(SHARD_PATHW, native.c_str());
#endif
}

void forget(const QString& canonicalPath)
{
    QStringList fonts = list();
    if (fonts.removeAll(canonicalPath) > 0)
        EditorSettings::setRecentFonts(fonts);
}

void clear()
{
    EditorSettings::setRecentFonts({});
}

} // namespace RecentFonts
