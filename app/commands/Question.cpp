/*
 * Shows a modal question, hands activation back to the asking window and turns the clicked button
 * into an index.
 */
#include "Question.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>

int askQuestion(QWidget* window, const QString& text, const QList<Answer>& answers, int defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), text, QMessageBox::NoButton, window);
    QList<QPushButton*> buttons;
    for (const Answer& answer : answers)
        buttons << box.addButton(answer.text, answer.role);
    // The list of answers must not be empty, and defaultAnswer has to be a valid index into it.
    box.setDefaultButton(buttons[defaultAnswer]);
    box.setEscapeButton(buttons.last());
    box.exec();
    takeBackTheKeyboard(window);
    // A button that is not in the list gives -1, which counts as the last answer: 2 of three.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen < 0 ? int(buttons.size() - 1) : int(chosen);
}

void takeBackTheKeyboard(QWidget* window)
{
    // Qt leaves the name completer's popup open after Return; it would swallow the next click.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (window && window->isVisible())
        window->activateWindow();
}
