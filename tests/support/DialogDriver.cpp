#include "tests/support/DialogDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <utility>

namespace {

constexpr int Tries = 400;
constexpr int TryEvery = 5;

// Polls until a modal dialog of the type is up and answers it. When none comes, whatever modal
// window is in the way is closed, so that the test fails on what it sees instead of hanging.
template <typename Dialog>
void answerWhenOpen(const std::function<void(Dialog*)>& answer, int triesLeft)
{
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<Dialog*>(modal);
    if (!dialog) {
        if (triesLeft > 0)
            QTimer::singleShot(TryEvery, [answer, triesLeft] { answerWhenOpen<Dialog>(answer, triesLeft - 1); });
        else if (modal)
            modal->close();
        return;
    }
    answer(dialog);
}

} // namespace

std::shared_ptr<ShownDialog> answerNextFileDialog(const QString& path, std::function<void()> then)
{
    auto shown = std::make_shared<ShownDialog>();
    const std::function<void(QFileDialog*)> answer = [path, shown, then](QFileDialog* dialog) {
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const auto* fileType = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        *shown = {true, dialog->directory().absolutePath(), nameEdit->text(), fileType->currentText()};
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // A name selected in the list wins over a typed one unless the typing had the focus, which a
            // dialog that is not the active window never has; the user's typing replaces that selection.
            for (auto* view : dialog->findChildren<QAbstractItemView*>())
                view->clearSelection();
            nameEdit->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        }
        if (then)
            then();
    };
    QTimer::singleShot(0, [answer] { answerWhenOpen<QFileDialog>(answer, Tries); });
    return shown;
}

std::shared_ptr<ShownMessageBox> answerNextMessageBox(const QString& button, std::function<void()> then)
{
    auto shown = std::make_shared<ShownMessageBox>();
    const std::function<void(QMessageBox*)> answer = [button, shown, then](QMessageBox* box) {
        QStringList texts;
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* each : box->buttons()) {
            texts << each->text();
            if (each->text() == button)
                chosen = each;
        }
        *shown = {true, box->windowTitle(), box->text(), texts};
        if (button.isEmpty())
            QTest::keyClick(box, Qt::Key_Escape);
        else if (chosen)
            QTest::mouseClick(chosen, Qt::LeftButton);
        else
            box->close();
        if (then)
            then();
    };
    QTimer::singleShot(0, [answer] { answerWhenOpen<QMessageBox>(answer, Tries); });
    return shown;
}

UnansweredDialogGuard::UnansweredDialogGuard(std::chrono::milliseconds patience) : patience_(patience)
{
    connect(&timer_, &QTimer::timeout, this, &UnansweredDialogGuard::look);
    timer_.start(100);
}

void UnansweredDialogGuard::look()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != seen_) {
        seen_ = modal;
        since_.start();
        return;
    }
    if (modal && since_.elapsed() > patience_.count()) {
        closed_ << modal->windowTitle();
        modal->close();
    }
}

QStringList UnansweredDialogGuard::takeClosed()
{
    return std::exchange(closed_, {});
}
