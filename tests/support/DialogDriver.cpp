#include "tests/support/DialogDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

void answerWhenOpen(const QString& path, const std::shared_ptr<ShownDialog>& shown, int triesLeft)
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
        if (triesLeft > 0)
            QTimer::singleShot(5, [path, shown, triesLeft] { answerWhenOpen(path, shown, triesLeft - 1); });
        return;
    }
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
    static_cast<QDialog*>(dialog)->accept();
}

void pressWhenOpen(const QString& buttonText, const std::shared_ptr<ShownBox>& shown, int triesLeft)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        if (triesLeft > 0)
            QTimer::singleShot(5, [buttonText, shown, triesLeft] { pressWhenOpen(buttonText, shown, triesLeft - 1); });
        return;
    }
    *shown = {true, box->windowTitle(), box->text(), {}};
    QAbstractButton* chosen = nullptr;
    for (QAbstractButton* button : box->buttons()) {
        shown->buttons << button->text();
        if (button->text() == buttonText)
            chosen = button;
    }
    if (buttonText.isEmpty())
        QTest::keyClick(box, Qt::Key_Escape);
    else if (chosen)
        QTest::mouseClick(chosen, Qt::LeftButton);
    else
        box->done(QMessageBox::Cancel);
}

} // namespace

std::shared_ptr<ShownBox> answerNextMessageBox(const QString& buttonText)
{
    auto shown = std::make_shared<ShownBox>();
    QTimer::singleShot(0, [buttonText, shown] { pressWhenOpen(buttonText, shown, 400); });
    return shown;
}

std::shared_ptr<ShownDialog> answerNextFileDialog(const QString& path)
{
    auto shown = std::make_shared<ShownDialog>();
    QTimer::singleShot(0, [path, shown] { answerWhenOpen(path, shown, 400); });
    return shown;
}
