/*
 * Ends a stroke before asking about unsaved changes, since its pixels enter the history only then.
 */
#include "TForm1.h"

#include "DocumentCommands.h"

#include <QCloseEvent>

void TForm1::closeEvent(QCloseEvent* event)
{
    endPainting();
    if (!Documents.confirmUnsavedChanges(this)) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
