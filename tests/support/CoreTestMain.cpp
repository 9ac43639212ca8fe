#include <gtest/gtest.h>

#include <QCoreApplication>

// For the tests of the editor's model that need Qt's application object (its name and process
// identity, its event loop for queued signals) but no window.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
