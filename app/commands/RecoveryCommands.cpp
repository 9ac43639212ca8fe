#include "RecoveryCommands.h"

#include "DocumentCommands.h"
#include "DocumentRecovery.h"
#include "FontEditor.h"
#include "RecoveryFolder.h"
#include "Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

enum class Answer { Restore, Delete, Later };

QString fontNameOf(const RecoveryDocument& document)
{
    const std::string& name = document.font.FontFileName();
    return name.empty() ? Texts::UntitledFont : QString::fromStdString(name);
}

Answer ask(QWidget* window, const RecoveryDocument& document)
{
    const QString when = document.written.toLocalTime().toString(Texts::RecoveryTimeFormat);
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    Texts::RecoveryQuestion.arg(fontNameOf(document), when), QMessageBox::NoButton, window);
    QPushButton* restore = box.addButton(Texts::RestoreAnswer, QMessageBox::AcceptRole);
    QPushButton* remove = box.addButton(Texts::DeleteAnswer, QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(Texts::LaterAnswer, QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    // Closing the question decides nothing: the copy waits for the next start.
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore)
        return Answer::Restore;
    return box.clickedButton() == remove ? Answer::Delete : Answer::Later;
}

} // namespace

RecoveryCommands::RecoveryCommands(FontEditor& editor, DocumentRecovery& recovery, DocumentCommands& documents,
                                   QObject* parent)
    : QObject(parent), Editor_(editor), Recovery_(recovery), Documents_(documents)
{
}

void RecoveryCommands::offerLeftCopies(QWidget* window)
{
    for (LeftRecoveryCopy& copy : Recovery_.leftCopies()) {
        const Result<RecoveryDocument> document = copy.read();
        if (!document) {
            Editor_.report(Texts::RecoveryUnreadable.arg(QDir::toNativeSeparators(copy.path())));
            continue;
        }
        switch (ask(window, *document)) {
        case Answer::Restore:
            // A copy restored before this one may have changes of its own by now.
            if (!Documents_.confirmUnsavedChanges(window))
                break;
            Recovery_.restore(copy, *document);
            Editor_.report(Texts::RecoveryRestored.arg(fontNameOf(*document)));
            break;
        case Answer::Delete:
            copy.remove();
            break;
        case Answer::Later:
            break;
        }
    }
}
