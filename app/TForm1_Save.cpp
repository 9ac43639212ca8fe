#include "app/EditorSettings.h"
#include "app/Texts.h"
#include "app/TForm1.h"
#include "fontfile/FontFile.h"
#include "font/FontFormat.h"

#include <QDir>
#include <QFileInfo>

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
    QString keptCopy;
    if (!writeFontFileSafely(path, writeFont(Editor.font()), nullptr, &keptCopy)) {
        AppendToLog(Texts::SaveFailed);
        // The old font is then only in that copy: the user must know where.
        if (!keptCopy.isEmpty())
            AppendToLog(Texts::OldFontKeptIn.arg(QDir::toNativeSeparators(keptCopy)));
        return false;
    }
    AppendToLog(Texts::SaveFinished);
    Editor.markSaved();
    // The map goes with the font: the file just written stands for the same letters.
    if (const auto& mapFile = Editor.characterMapFile())
        EditorSettings::setCharacterMapOf(QFileInfo(path).canonicalFilePath(), QString::fromStdString(*mapFile));
    return true;
}
