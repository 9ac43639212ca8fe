#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

// One answer to a question: its button's text, and the role that places the button as the
// platform places such buttons.
struct Answer {
    QString text;
    QMessageBox::ButtonRole role;
};

// A question over the window, titled as the program, with its answers; Return gives the default
// one, Escape (and closing the box) the last one. Gives the index of the answer chosen. The
// window has the keyboard again afterwards.
int askQuestion(QWidget* window, const QString& text, const QList<Answer>& answers, int defaultAnswer);

// Not every platform makes a window active again when a modal window over it closes, and the
// window's shortcuts work only while it is.
void takeBackTheKeyboard(QWidget* window);
