#include "ScratchSettings.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

// The model needs no widget: a GUI application without Qt Widgets.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const ScratchSettings settings;
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
