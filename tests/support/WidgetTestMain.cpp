#include <gtest/gtest.h>

#include <QApplication>

// For the tests of our own widgets, which need an application object but nothing of the editor's.
int main(int argc, char** argv)
{
    // Test discovery and runs from a shell have no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
