// The editor's real window in a program of its own, timed from launch to its first paint.

#include "TApplication.h"
#include "TForm1.h"
#include "Workbench.h"
#include "StartupProbe.h"

int main(int argc, char** argv)
{
    const double mainMs = msSinceLaunch();
    TApplication application(argc, argv);
    Workbench workbench;
    reportFirstPaint(&workbench.mainWindow(), mainMs);
    workbench.mainWindow().show();
    return application.exec();
}
