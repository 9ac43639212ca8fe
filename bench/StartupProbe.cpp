#include "StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

double nowMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Field 22 of /proc/self/stat, counted in clock ticks since boot; the name in field 2 may hold
// spaces and parentheses, so the fields are counted from the last ')'.
double processStartSinceBootMs()
{
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int index = 3; index < 22; ++index)
        fields >> field;
    unsigned long long ticks = 0;
    fields >> ticks;
    return double(ticks) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget* window, double mainMs) : QObject(window), mainMs_(mainMs)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The children are painted and the frame flushed in the same pass, after this event;
            // a queued call runs once that pass is over.
            QMetaObject::invokeMethod(this, [this] { report(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report() const
    {
        std::printf("main %.3f paint %.3f\n", mainMs_, msSinceLaunch());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    double mainMs_;
    bool seen_ = false;
};

} // namespace

double msSinceLaunch()
{
    if (const char* launch = std::getenv("DRAVIK_LAUNCH_NS"))
        return nowMs(CLOCK_MONOTONIC) - double(std::strtoll(launch, nullptr, 10)) / 1e6;
    return nowMs(CLOCK_BOOTTIME) - processStartSinceBootMs();
}

void reportFirstPaint(QWidget* window, double mainMs)
{
    new FirstPaintProbe(window, mainMs);
}
