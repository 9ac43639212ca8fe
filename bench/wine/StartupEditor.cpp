// The editor as main() starts it, up to its window's first paint.

#include "FirstPaintExit.h"
#include "QtForTheInterface.h"
#include "TApplication.h"
#include "TForm1.h"
#include "Workbench.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    // The workbench says its words in the language of the settings, Qt's own texts too.
    setUpQtForTheInterface(application);
    Workbench workbench;
    exitAfterFirstPaint(&workbench.mainWindow());
    workbench.start({});
    return application.exec();
}
