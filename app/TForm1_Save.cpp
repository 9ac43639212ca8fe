#include "app/Texts.h"
#include "app/TForm1.h"
#include "fontfile/FontFile.h"
#include "font/FontFormat.h"

#include <QUndoStack>

void TForm1::Button2Click()
{
    saveFont();
}

bool TForm1::saveFont()
{
    const QString path = chooseFile(SaveDialog, true, SaveDialogName);
    if (path.isEmpty())
        return false;
    SaveDialogName = path;

    AppendToLog(Texts::SaveStarted);
    if (!writeFontFileSafely(path, writeFont(Font))) {
        AppendToLog(Texts::SaveFailed);
        return false;
    }
    AppendToLog(Texts::SaveFinished);
    History->setClean();
    return true;
}
