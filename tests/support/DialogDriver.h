#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;

// Modal dialogs run their own event loop, so a test answers them from a timer armed before the
// call that opens them. Each helper answers only the next modal dialog of its kind. When none comes
// within about two seconds it gives up, closing whatever modal window is in the way, so that the
// test fails on its own checks instead of hanging.

// Arms a timer that hands the next modal dialog to answer, as soon as one of the wanted type is
// up; answer must close it (accept, reject or a button click).
void answerNextModalDialog(const std::function<bool(QDialog*)>& isWanted, std::function<void(QDialog*)> answer);

// What a file dialog offered when it came up.
struct ShownDialog {
    bool seen = false;
    QString folder;
    QString offeredName;
    QString fileType;
};

// Answers the next file dialog as the user would, by typing the path and pressing OK. An empty
// path cancels it. `then` runs once it is answered, to arm the answer to the dialog after it.
std::shared_ptr<ShownDialog> answerNextFileDialog(const QString& path, std::function<void()> then = {});

// What a message box showed.
struct ShownMessageBox {
    bool seen = false;
    QString title;
    QString text;
    QStringList buttons;  // the texts of its buttons
    QString defaultButton;  // the text of the button Return presses
};

// Answers the next message box by clicking the button with this text ("Не сохранять", say); an
// empty text takes the box's default answer (accept). A box without that button is rejected,
// and the returned record shows which buttons it had.
std::shared_ptr<ShownMessageBox> answerNextMessageBox(const QString& buttonText = QString(),
                                                     std::function<void()> then = {});

// Clicks the entry with this text in the next popup menu, as the user would; a menu without it is
// closed. The record tells whether the entry was there and clicked.
std::shared_ptr<bool> chooseInNextMenu(const QString& entry);
// The same through submenus: each entry but the last opens the submenu the next is chosen in.
std::shared_ptr<bool> chooseInNextMenu(const QStringList& entries);

// As a button text: the box is answered with the Escape key instead.
inline const QString EscapeKey = QStringLiteral("<Escape>");
