#include "WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <utility>

namespace {

// Without a stand-in, the sans-serif face fontconfig falls back to is much wider and the captions
// overflow.
const std::array<std::pair<const char*, const char*>, 3> StandIns{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Courier New", "Liberation Mono"},
}};

// Looked up by the names the faces are installed under: QFontDatabase::hasFamily would first run
// each name through fontconfig's aliases, which costs as much as the search it is meant to spare.
QString installedFamily(const QString& family)
{
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    for (const auto& [wanted, standIn] : StandIns)
        if (family == QLatin1String(wanted) && installed.contains(QLatin1String(standIn), Qt::CaseInsensitive))
            return QLatin1String(standIn);
    return family;
}

} // namespace

QFont windowFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(installedFamily(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
