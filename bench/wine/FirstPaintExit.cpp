/*
 * An event filter on the window waits for its first paint, then queues the report that writes the
 * time and ends the event loop.
 */
#include "FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <fstream>

namespace {

class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Further paints may come before the queued report runs; the flag keeps it to one.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The children are painted and the frame flushed in the same pass, after this event.
            QMetaObject::invokeMethod(this, [] { report(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report()
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // The temporary stream is flushed and closed at the end of this statement, before the
        // exit.
        std::ofstream(qEnvironmentVariable("DRAVIK_FIRST_PAINT_FILE").toStdString(), std::ios::binary)
            << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
        QCoreApplication::exit(0);
    }

    bool seen_ = false;
};

} // namespace

void exitAfterFirstPaint(QWidget* window)
{
    // The window is the parent and deletes the filter.
    new FirstPaintExit(window);
}
