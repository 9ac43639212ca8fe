#include "FontFile.h"
#include "QtForTheInterface.h"
#include "TApplication.h"
#include "Workbench.h"

#include <QFile>
#include <QStringList>

#include <exception>

int main(int argc, char** argv)
{
    ignoreFileSizeSignal();
    // The editor takes a font file, and Qt's own options (-reverse, -style, -platform ...) must not
    // change it: only the program's name is passed on. Both live as long as the application.
    char fallbackName[] = "dravik-font-editor";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    TApplication application(qtArgc, qtArgv);
    // The interface's language, Qt's own texts' too, comes with the workbench, from the settings.
    setUpQtForTheInterface(application);
    QStringList arguments;
    for (int k = 1; k < argc; ++k)
        arguments << QFile::decodeName(argv[k]);
    try {
        Workbench workbench;
        workbench.endOnSystemSignals();
        workbench.start(arguments);
        application.exec();
    } catch (const std::exception& error) {
        TApplication::ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        TApplication::ShowException(QString());
    }
    // The editor has no failure exit: whatever happened was shown to the user.
    return 0;
}
