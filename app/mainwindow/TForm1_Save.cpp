#include "EditorSettings.h"
#include "SystemPath.h"
#include "Texts.h"
#include "TForm1.h"
#include "FontFile.h"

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
    std::filesystem::path keptCopy;
    const auto file = systemPath(path);
    if (!file || !saveFontFile(*file, Editor.font(), &keptCopy)) {
        AppendToLog(Texts::SaveFailed);
        // The old font is then only in that copy: the user must know where.
        if (!keptCopy.empty())
            AppendToLog(Texts::OldFontKeptIn.arg(displayPath(keptCopy)));
        return false;
    }
    AppendToLog(Texts::SaveFinished);
    Editor.markSaved();
    // The map goes with the font: the file just written stands for the same letters, and a font
    // without one leaves the file without the map it had.
    const auto& mapFile = Editor.characterMapFile();
    EditorSettings::setCharacterMapOf(QFileInfo(path).canonicalFilePath(),
                                      mapFile ? QString::fromStdString(*mapFile) : QString());
    return true;
}
