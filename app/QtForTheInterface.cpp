#include "QtForTheInterface.h"

#include "ExtensionIconStyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>

void setUpQtForTheInterface([[maybe_unused]] QApplication& application)
{
#ifdef Q_OS_WIN
    // Qt picks it too when its plugin lies beside the program; said here so that nothing else can.
    QApplication::setStyle(QStringLiteral("windowsvista"));
#else
    // Qt's choice elsewhere, drawn alike, only quicker to give the bars their arrows.
    if (QApplication::style()->name() == QLatin1String("fusion"))
        QApplication::setStyle(new ExtensionIconStyle);
#endif
}

std::unique_ptr<QTranslator> qtTranslator(QLocale::Language language)
{
    if (language == QLocale::English)
        return nullptr;
    // The Windows build carries Debian's translations of Qt among its resources; elsewhere they are
    // Qt's own installed ones.
    const QStringList folders{QStringLiteral(":/qt-translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}
