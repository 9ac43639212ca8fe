/*
 * Answers modal dialogs and popup menus from timer callbacks, because opening one usually blocks
 * the test in a nested event loop. Each entry point must therefore be called before the action
 * that opens the window, and it returns at once. The callback polls until the wanted window is up,
 * then types, presses or clicks in it. What it saw or did goes into a shared object, which keeps
 * its initial state when nothing suitable came up.
 */
#include "DialogDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

constexpr int PollMilliseconds = 5;
// 400 tries 5 ms apart wait about two seconds.
constexpr int Tries = 400;

void answerWhenOpen(const std::function<bool(QDialog*)>& isWanted, const std::function<void(QDialog*)>& answer,
                    int triesLeft)
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !isWanted(dialog)) {
        // The functions are captured by copy, since this call has returned when the timer fires.
        // Once the tries run out, a modal widget still open is closed, so that the test does not
        // hang in its event loop.
        if (triesLeft > 0)
            QTimer::singleShot(PollMilliseconds,
                               [isWanted, answer, triesLeft] { answerWhenOpen(isWanted, answer, triesLeft - 1); });
        else if (QWidget* inTheWay = QApplication::activeModalWidget())
            inTheWay->close();
        return;
    }
    answer(dialog);
}

template <typename Dialog>
bool isA(QDialog* dialog)
{
    return qobject_cast<Dialog*>(dialog) != nullptr;
}

void typeIntoFileDialog(QFileDialog* dialog, const QString& path, ShownDialog* shown)
{
    // These object names belong to Qt's own file dialog, so the dialog must be one that Qt draws
    // itself. Its state is recorded before the answer changes it.
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const auto* fileType = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    *shown = {true, dialog->directory().absolutePath(), nameEdit->text(), fileType->currentText()};
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    // A name selected in the list wins over a typed one unless the typing had the focus, which a
    // dialog that is not the active window never has; the user's typing replaces that selection.
    for (auto* view : dialog->findChildren<QAbstractItemView*>())
        view->clearSelection();
    nameEdit->setText(path);
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's version still runs.
    static_cast<QDialog*>(dialog)->accept();
}

void pressInMessageBox(QMessageBox* box, const QString& buttonText, ShownMessageBox* shown)
{
    *shown = {true, box->windowTitle(), box->text(), {}, box->defaultButton() ? box->defaultButton()->text() : QString()};
    QAbstractButton* wanted = nullptr;
    // The loop runs to the end even after a match, so that the record lists every button. Texts
    // are compared as they stand, including any & that marks a shortcut.
    for (QAbstractButton* button : box->buttons()) {
        shown->buttons << button->text();
        if (button->text() == buttonText)
            wanted = button;
    }
    // An empty text accepts the box without a click, and a text that no button has rejects it, so
    // a wrong name does not leave the test waiting.
    if (buttonText == EscapeKey)
        QTest::keyClick(box, Qt::Key_Escape);
    else if (buttonText.isEmpty())
        box->accept();
    else if (wanted)
        wanted->click();
    else
        box->reject();
}

} // namespace

void answerNextModalDialog(const std::function<bool(QDialog*)>& isWanted, std::function<void(QDialog*)> answer)
{
    // The timer fires once an event loop runs again, which is the dialog's own when the test opens
    // it next.
    QTimer::singleShot(0, [isWanted, answer = std::move(answer)] { answerWhenOpen(isWanted, answer, Tries); });
}

namespace {

// entries: the path to the entry through its submenus; opened: the menu the first must be in,
// or any popup menu when none is given.
void chooseWhenOpen(const QStringList& entries, const std::shared_ptr<bool>& chosen, int triesLeft,
                    const QMenu* opened = nullptr)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || (opened && menu != opened)) {
        if (triesLeft > 0)
            QTimer::singleShot(PollMilliseconds, [entries, chosen, triesLeft, opened] {
                chooseWhenOpen(entries, chosen, triesLeft - 1, opened);
            });
        return;
    }
    for (QAction* action : menu->actions())
        if (action->text() == entries.front()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            // Only the last entry of the path counts as chosen.
            if (entries.size() == 1) {
                *chosen = true;
                return;
            }
            // The parent menu can still be the active popup just after the click, so the search
            // waits for this submenu, with a fresh count of tries.
            if (action->menu())
                chooseWhenOpen(entries.mid(1), chosen, Tries, action->menu());
            return;
        }
    // Without such an entry the menu is closed to let the test go on, and chosen stays false.
    menu->close();
}

} // namespace

std::shared_ptr<bool> chooseInNextMenu(const QString& entry)
{
    return chooseInNextMenu(QStringList{entry});
}

std::shared_ptr<bool> chooseInNextMenu(const QStringList& entries)
{
    // Shared with the callbacks, which run after this function has returned.
    auto chosen = std::make_shared<bool>(false);
    QTimer::singleShot(0, [entries, chosen] { chooseWhenOpen(entries, chosen, Tries); });
    return chosen;
}

std::shared_ptr<ShownDialog> answerNextFileDialog(const QString& path, std::function<void()> then)
{
    auto shown = std::make_shared<ShownDialog>();
    answerNextModalDialog(isA<QFileDialog>, [path, shown, then](QDialog* dialog) {
        typeIntoFileDialog(static_cast<QFileDialog*>(dialog), path, shown.get());
        // Runs after the dialog has been answered, still within the timer's callback.
        if (then)
            then();
    });
    return shown;
}

std::shared_ptr<ShownMessageBox> answerNextMessageBox(const QString& buttonText, std::function<void()> then)
{
    auto shown = std::make_shared<ShownMessageBox>();
    answerNextModalDialog(isA<QMessageBox>, [buttonText, shown, then](QDialog* dialog) {
        pressInMessageBox(static_cast<QMessageBox*>(dialog), buttonText, shown.get());
        if (then)
            then();
    });
    return shown;
}
