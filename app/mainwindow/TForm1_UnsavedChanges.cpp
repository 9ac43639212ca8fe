#include "TForm1.h"

#include "Texts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

bool TForm1::confirmUnsavedChanges()
{
    if (!Editor.isModified())
        return true;
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), Texts::UnsavedQuestion,
                    QMessageBox::NoButton, this);
    QPushButton* save = box.addButton(Texts::SaveAnswer, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Texts::DiscardAnswer, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Texts::CancelAnswer, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    takeBackTheKeyboard();
    if (box.clickedButton() == save)
        return saveFont();
    return box.clickedButton() == discard;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    endPainting();
    if (!confirmUnsavedChanges()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
