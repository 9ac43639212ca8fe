#include "app/TApplication.h"
#include "app/TForm1.h"
#include "fontfile/FontFile.h"

#include <exception>

int main(int argc, char** argv)
{
    ignoreFileSizeSignal();
    TApplication application(argc, argv);
    try {
        TForm1 window;
        window.show();
        application.exec();
    } catch (const std::exception& error) {
        TApplication::ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        TApplication::ShowException(QString());
    }
    // The editor has no failure exit: whatever happened was shown to the user.
    return 0;
}
