/*
 * Finds the first argument that is a file name, passing over options and the separate values that
 * some of them take.
 */
#include "FontFileArgument.h"

namespace {

// The options of QGuiApplication and QApplication that take a value, in the words of Qt's
// documentation; Qt accepts each with one dash or two.
bool takesAValue(QString option)
{
    static const QStringList withValues{
        QStringLiteral("platform"),     QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),       QStringLiteral("qmljsdebugger"),      QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),  QStringLiteral("qwindowtitle"),       QStringLiteral("session"),
        QStringLiteral("style"),        QStringLiteral("stylesheet"),         QStringLiteral("display"),
        QStringLiteral("geometry"),     QStringLiteral("name"),               QStringLiteral("title"),
        QStringLiteral("visual")};
    while (option.startsWith(QLatin1Char('-')))
        option.remove(0, 1);
    // An option written as -style=fusion carries its value with it, so the argument after it must
    // not be skipped.
    return !option.contains(QLatin1Char('=')) && withValues.contains(option);
}

} // namespace

std::optional<QString> fontFileArgument(const QStringList& arguments)
{
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        // What follows is taken even if it starts with a dash; a "--" at the end names nothing.
        if (argument == QStringLiteral("--"))
            return k + 1 < arguments.size() ? std::optional(arguments[k + 1]) : std::nullopt;
        if (!argument.startsWith(QLatin1Char('-')))
            return argument;
        // The value is skipped along with its option: for "-style fusion a.dat", k goes from 0 to
        // 1 here and to 2 in the loop, which returns a.dat.
        if (takesAValue(argument))
            ++k;
    }
    return std::nullopt;
}
