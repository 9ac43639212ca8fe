/*
 * Goes through the recovery copies left behind, reads each one and acts on the user's answer about
 * it. A copy that cannot be read is reported, and the loop moves on to the next. Before a restore
 * the user is asked about unsaved changes, and declining there leaves this copy unrestored.
 */
#include "RecoveryCommands.h"

#include "DocumentCommands.h"
#include "DocumentRecovery.h"
#include "FontEditor.h"
#include "Question.h"
#include "RecoveryFolder.h"
#include "Texts.h"

#include <QDir>

namespace {

// In the order of their buttons.
enum class Choice { Restore, Delete, Later };

// A font that was never given a file name is shown under the text for an untitled one.
QString fontNameOf(const RecoveryDocument& document)
{
    const std::string& name = document.font.FontFileName();
    return name.empty() ? Texts::UntitledFont : QString::fromStdString(name);
}

// The index of the answer is cast straight to Choice, so the answers have to stand in the order of
// the enumerators: 0 is Restore, 1 Delete and 2 Later. Later must also stay last, because
// askQuestion() gives the last answer for Escape.
Choice ask(QWidget* window, const RecoveryDocument& document)
{
    const QString when = document.written.toLocalTime().toString(Texts::RecoveryTimeFormat);
    // Closing the question decides nothing: the copy waits for the next start.
    return Choice(askQuestion(window, Texts::RecoveryQuestion.arg(fontNameOf(document), when),
                              {{Texts::RestoreAnswer, QMessageBox::AcceptRole},
                               {Texts::DeleteAnswer, QMessageBox::DestructiveRole},
                               {Texts::LaterAnswer, QMessageBox::RejectRole}},
                              int(Choice::Restore)));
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
        case Choice::Restore:
            // A copy restored before this one may have changes of its own by now.
            if (!Documents_.confirmUnsavedChanges(window))
                break;
            Recovery_.restore(copy, *document);
            Editor_.report(Texts::RecoveryRestored.arg(fontNameOf(*document)));
            break;
        case Choice::Delete:
            copy.remove();
            break;
        case Choice::Later:
            break;
        }
    }
}
