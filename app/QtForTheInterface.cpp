#include "QtForTheInterface.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

bool setUpQtForTheInterface(QApplication& application, const QLocale& language)
{
#ifdef Q_OS_WIN
    // Qt picks it too when its plugin lies beside the program; said here so that nothing else can.
    QApplication::setStyle(QStringLiteral("windowsvista"));
#endif
    // The Windows build carries Debian's translations of Qt among its resources; elsewhere they are
    // Qt's own installed ones.
    const QStringList folders{QStringLiteral(":/qt-translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto* translator = new QTranslator(&application);
    for (const QString& folder : folders) {
        if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}
