#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

// What a file dialog offered when it came up.
struct ShownDialog {
    bool seen = false;
    QString folder;
    QString offeredName;
    QString fileType;
};

// What a message box showed when it came up.
struct ShownMessageBox {
    bool seen = false;
    QString title;
    QString text;
    QStringList buttons;
};

// The file dialogs are modal: this arms a timer that answers the next one as the user would, by
// typing the path and pressing OK. An empty path cancels it. `then` runs once it is answered, to
// arm the answer to whatever dialog comes next.
std::shared_ptr<ShownDialog> answerNextFileDialog(const QString& path, std::function<void()> then = {});

// Answers the next message box by clicking the button of that text; an empty text presses Escape.
std::shared_ptr<ShownMessageBox> answerNextMessageBox(const QString& button, std::function<void()> then = {});

// Closes any modal window that stays up longer than its patience, as a dialog that nothing answers
// would, so that a test fails on what it sees instead of hanging; remembers each one's title.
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
