#include "EditorSettings.h"
#include "SystemPath.h"
#include "Texts.h"
#include "TForm1.h"
#include "FontFile.h"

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
    const auto file = systemPath(path);
    const auto saved = file ? saveFontFile(*file, Editor.font()) : Result<SavedFile>(std::unexpected(file.error()));
    if (!saved) {
        AppendToLog(Texts::SaveFailed);
        // The old file and the document are both as they were: only the memory needs freeing.
        if (saved.error().kind == ErrorKind::OutOfMemory)
            AppendToLog(Texts::OutOfMemory);
        return false;
    }
    if (saved->restoredInterruptedSave)
        AppendToLog(Texts::InterruptedSaveRepaired.arg(QDir::toNativeSeparators(path)));
    AppendToLog(Texts::SaveFinished);
    Editor.markSaved();
    // The map goes with the font: the file just written stands for the same letters, and a font
    // without one leaves the file without the map it had.
    const auto& mapFile = Editor.characterMapFile();
    Settings.setCharacterMapOf(QFileInfo(path).canonicalFilePath(),
                                      mapFile ? QString::fromStdString(*mapFile) : QString());
    return true;
}
