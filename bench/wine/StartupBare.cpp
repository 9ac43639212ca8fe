// The reference: a plain Qt window of the editor's size holding one label, with the same Qt DLLs.

#include "FirstPaintExit.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(379, 377);
    auto* label = new QLabel(QStringLiteral("Font"), &window);
    label->move(8, 8);
    exitAfterFirstPaint(&window);
    window.show();
    return application.exec();
}
