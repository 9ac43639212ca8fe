#pragma once

#include <QObject>

class QSocketNotifier;

// The requests from outside to end the editor without a word with the user, as a Qt signal on the
// window's thread, between two events, where the editor can still finish what it does: SIGINT,
// SIGTERM and SIGHUP on POSIX; on Windows, the Ctrl+C, Ctrl+Break and close of a console the editor
// is attached to (a program of the windows subsystem has none unless started with one; the end of
// the session comes as Qt's commitDataRequest instead).
// One at a time in a process: the system's handler reaches no object, only the one pipe.
class EndingSignals : public QObject {
    Q_OBJECT

public:
    explicit EndingSignals(QObject* parent = nullptr);
    // The system's default handling is back.
    ~EndingSignals() override;

signals:
    void received();

private:
#ifndef _WIN32
    int ReadEnd_ = -1;
    QSocketNotifier* Notifier_ = nullptr;
#endif
};
