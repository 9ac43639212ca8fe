#include "DialogDriver.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The question the editor will ask before a change is lost, with its three answers.
struct QuestionBox {
    QMessageBox box {QMessageBox::Question, QStringLiteral("{FONT.DAT}"), QStringLiteral("Сохранить изменения?")};
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
};

TEST(DialogDriver, PressesTheNamedButtonOfTheNextMessageBox)
{
    for (const QString& name : {QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"), QStringLiteral("Отмена")}) {
        SCOPED_TRACE(name.toStdString());
        QuestionBox question;
        const auto shown = answerNextMessageBox(name);
        question.box.exec();

        ASSERT_NE(question.box.clickedButton(), nullptr);
        EXPECT_EQ(question.box.clickedButton()->text(), name);
        EXPECT_TRUE(shown->seen);
        EXPECT_EQ(shown->title, QStringLiteral("{FONT.DAT}"));
        EXPECT_EQ(shown->text, QStringLiteral("Сохранить изменения?"));
        QStringList buttons = shown->buttons;
        buttons.sort();
        EXPECT_EQ(buttons,
                  QStringList({QStringLiteral("Не сохранять"), QStringLiteral("Отмена"), QStringLiteral("Сохранить")}));
    }
}

// A test that names a button the box lacks must not hang: the box is rejected.
TEST(DialogDriver, RejectsAMessageBoxWithoutTheNamedButton)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("title"), QStringLiteral("text"), QMessageBox::Ok);
    const auto shown = answerNextMessageBox(QStringLiteral("Не сохранять"));

    EXPECT_EQ(box.exec(), QDialog::Rejected);
    EXPECT_EQ(shown->buttons, QStringList(QStringLiteral("OK")));
}

// Each helper answers only its own kind: a message box first does not take the file dialog's answer.
TEST(DialogDriver, AnswersOnlyTheKindOfDialogItWasArmedFor)
{
    const auto file = answerNextFileDialog(QString());
    const auto box = answerNextMessageBox();
    QMessageBox message(QMessageBox::Information, QStringLiteral("first"), QStringLiteral("text"), QMessageBox::Ok);
    message.exec();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);

    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(box->seen);
    EXPECT_EQ(box->title, QStringLiteral("first"));
    EXPECT_TRUE(file->seen);
}

} // namespace
