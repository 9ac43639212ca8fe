/*
 * Polls the active modal window every 100 ms and closes one that outstays patience_, keeping its
 * title until takeClosed() empties the list.
 */
#include "UnansweredDialogGuard.h"

#include <QApplication>
#include <QWidget>

#include <utility>

UnansweredDialogGuard::UnansweredDialogGuard(std::chrono::milliseconds patience) : patience_(patience)
{
    connect(&timer_, &QTimer::timeout, this, &UnansweredDialogGuard::look);
    timer_.start(100);
}

void UnansweredDialogGuard::look()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Any change, even to no window, restarts the clock, so each dialog gets the full patience.
    if (modal != seen_) {
        seen_ = modal;
        since_.start();
        return;
    }
    if (modal && since_.elapsed() > patience_.count()) {
        // Read before close(), which may delete the window.
        closed_ << modal->windowTitle();
        modal->close();
    }
}

QStringList UnansweredDialogGuard::takeClosed()
{
    return std::exchange(closed_, {});
}
