#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <chrono>

class QWidget;

// Closes any modal window that stays up longer than its patience, as a dialog that nothing answers
// would, so that a long test fails on what it sees instead of hanging; remembers each one's title.
class UnansweredDialogGuard : public QObject {
public:
    explicit UnansweredDialogGuard(std::chrono::milliseconds patience = std::chrono::milliseconds(3000));
    // The titles of the windows closed since the last call.
    QStringList takeClosed();

private:
    void look();

    std::chrono::milliseconds patience_;
    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
    QStringList closed_;
};
