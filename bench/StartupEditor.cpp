// The editor's real window in a program of its own, timed from launch to its first paint; a font
// named on the command line is loaded as the editor's own main loads it.

#include "TApplication.h"
#include "TForm1.h"
#include "Workbench.h"
#include "StartupProbe.h"

#include <QFile>
#include <QStringList>

int main(int argc, char** argv)
{
    const double mainMs = msSinceLaunch();
    char* qtArgv[] = {argv[0], nullptr};
    int qtArgc = 1;
    TApplication application(qtArgc, qtArgv);
    QStringList arguments;
    for (int k = 1; k < argc; ++k)
        arguments << QFile::decodeName(argv[k]);
    Workbench workbench;
    reportFirstPaint(&workbench.mainWindow(), mainMs);
    workbench.start(arguments);
    return application.exec();
}
