#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// What a file dialog offered when it came up.
struct ShownDialog {
    bool seen = false;
    QString folder;
    QString offeredName;
    QString fileType;
};

// The file dialogs are modal: this arms a timer that answers the next one as the user would, by
// typing the path and pressing OK. An empty path cancels it.
std::shared_ptr<ShownDialog> answerNextFileDialog(const QString& path);

// What a message box showed when it came up.
struct ShownBox {
    bool seen = false;
    QString title;
    QString text;
    QStringList buttons;
};

// Answers the next message box by clicking the button with that text; an empty text presses Escape.
std::shared_ptr<ShownBox> answerNextMessageBox(const QString& buttonText);
