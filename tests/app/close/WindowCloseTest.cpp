#include "app/TForm1.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace {

// A process of its own: once the application has been told to quit, no later event loop runs.
TEST(WindowClose, ClosingTheWindowEndsTheEventLoopWithExitCodeZero)
{
    TForm1 window;
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
