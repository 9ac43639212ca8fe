// The reference for the editor's start-up: a plain Qt window of the editor's size holding one label,
// without any of the editor's controls, fonts or set-up. The label makes it draw text, so that it
// pays for Qt's font database and one face as any window with text does.

#include "StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    const double mainMs = msSinceLaunch();
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(379, 377);
    auto* label = new QLabel(QStringLiteral("Font"), &window);
    label->move(8, 8);
    reportFirstPaint(&window, mainMs);
    window.show();
    return application.exec();
}
