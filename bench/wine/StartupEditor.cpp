// The editor as main() starts it, up to its window's first paint.

#include "FirstPaintExit.h"
#include "QtForTheInterface.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QLocale>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    setUpQtForTheInterface(application, QLocale(QLocale::Russian));
    TForm1 window;
    exitAfterFirstPaint(&window);
    window.show();
    return application.exec();
}
