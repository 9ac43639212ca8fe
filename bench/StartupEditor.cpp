// The editor's real window in a program of its own, timed from launch to its first paint.

#include "TApplication.h"
#include "TForm1.h"
#include "StartupProbe.h"

int main(int argc, char** argv)
{
    const double mainMs = msSinceLaunch();
    TApplication application(argc, argv);
    TForm1 window;
    reportFirstPaint(&window, mainMs);
    window.show();
    return application.exec();
}
