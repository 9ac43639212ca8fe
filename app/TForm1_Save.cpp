#include "app/Texts.h"
#include "app/TForm1.h"
#include "fontfile/FontFile.h"
#include "font/FontFormat.h"

void TForm1::Button2Click()
{
    const QString path = chooseFile(SaveDialog, true, SaveDialogName);
    if (path.isEmpty())
        return;
    SaveDialogName = path;

    AppendToLog(Texts::SaveStarted);
    if (!writeFontFileSafely(path, writeFont(Font))) {
        AppendToLog(Texts::SaveFailed);
        return;
    }
    AppendToLog(Texts::SaveFinished);
}
