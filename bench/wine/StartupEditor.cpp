// The editor as main() starts it, up to its window's first paint.

#include "FirstPaintExit.h"
#include "QtForTheInterface.h"
#include "TApplication.h"
#include "TForm1.h"
#include "Workbench.h"

#include <QLocale>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    setUpQtForTheInterface(application, QLocale(QLocale::Russian));
    Workbench workbench;
    exitAfterFirstPaint(&workbench.mainWindow());
    workbench.start({});
    return application.exec();
}
