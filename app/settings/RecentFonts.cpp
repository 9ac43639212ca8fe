/*
 * Keeps the list of recent fonts under one settings key; add and forget start from what list
 * returns, so that a list they store is already free of empty and repeated paths.
 */
#include "RecentFonts.h"

#include "EditorSettings.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <shlobj.h>
#endif

namespace RecentFonts {

namespace {

const QString Key = QStringLiteral("Recent/Fonts");

} // namespace

QStringList list(const EditorSettings& settings)
{
    QStringList fonts = settings.texts(Key);
    fonts.removeAll(QString());
    // Repeats go before the cut, so that they take no places: twelve entries with three repeats
    // leave nine, and nothing is cut.
    fonts.removeDuplicates();
    if (fonts.size() > Kept)
        fonts.resize(Kept);
    return fonts;
}

void add(EditorSettings& settings, const QString& canonicalPath)
{
    if (canonicalPath.isEmpty())
        return;
    QStringList fonts = list(settings);
    // Removed first, so that a font already listed moves to the top.
    fonts.removeAll(canonicalPath);
    fonts.prepend(canonicalPath);
    if (fonts.size() > Kept)
        fonts.resize(Kept);
    settings.setTexts(Key, fonts);
#ifdef Q_OS_WIN
    // Held in a variable so that the pointer from c_str stays valid during the call.
    const std::wstring native = QDir::toNativeSeparators(canonicalPath).toStdWString();
    SHAddToRecentDocs(SHARD_PATHW, native.c_str());
#endif
}

void forget(EditorSettings& settings, const QString& canonicalPath)
{
    QStringList fonts = list(settings);
    if (fonts.removeAll(canonicalPath) > 0)
        settings.setTexts(Key, fonts);
}

void clear(EditorSettings& settings)
{
    settings.setTexts(Key, {});
}

} // namespace RecentFonts
