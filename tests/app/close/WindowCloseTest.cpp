#include "TForm1.h"
#include "Workbench.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

// A process of its own: once the application has been told to quit, no later event loop runs.
TEST(WindowClose, ClosingTheWindowEndsTheEventLoopWithExitCodeZero)
{
    // Closing the last visible window would end the loop by itself; with another one still open,
    // only the window's own close handler can end it.
    QWidget other;
    other.show();
    Workbench workbench;
    TForm1& window = workbench.mainWindow();
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    // Rather a failure than a hang when the close leaves the loop running.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
