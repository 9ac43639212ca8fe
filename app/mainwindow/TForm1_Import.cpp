#include "TForm1.h"

#include "EditorSettings.h"
#include "FontImportDialog.h"
#include "ImportPreviewView.h"
#include "Texts.h"
#include "TiLedMatrix.h"

#include <QFileInfo>
#include <QRadioButton>
#include <QListWidget>

namespace {

const QString LastFolderKey = QStringLiteral("Dialogs/LastFolder");

} // namespace

void TForm1::importFromFont()
{
    endPainting();
    const int glyph = Editor.currentGlyph();
    // Its file choices open where the last import's did, in this run or an earlier one.
    FontImportDialog dialog(Editor.font(), glyph, Settings.text(LastFolderKey, DialogFolder), this);
    dialog.preview()->setLitColour(iLedMatrix->IndicatorActiveColor());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    takeBackTheKeyboard();
    if (dialog.fileSourceButton()->isChecked() && !dialog.sourceFile().isEmpty())
        Settings.setText(LastFolderKey, QFileInfo(dialog.sourceFile()).absolutePath());
    if (!accepted)
        return;

    // The dialog accepts only an import that can be applied whole, and it imported from the bytes
    // it had read, so what is applied is what its preview showed.
    AppendToLog(Texts::ImportStarted);
    const FontDocument& imported = dialog.result().Font;
    Editor.edit(Texts::ImportStep, [&imported](FontDocument& font) {
        bool changed = font.setHeight(imported.FontHeight());
        for (int i = 0; i < GlyphCount; ++i)
            changed = font.setGlyph(i, imported.glyph(i)) || changed;
        return changed;
    });
    // Before the first load the list is empty; the imported glyphs are to be seen and edited.
    if (FontMatrixList->count() != GlyphCount)
        fillGlyphList();
    if (glyph < 0)
        Editor.setCurrentGlyph(0);
    // The letters were placed by that map: it is what the slots now stand for.
    if (!dialog.mapFile().isEmpty())
        setFontMap(dialog.map(), QFileInfo(dialog.mapFile()).absoluteFilePath());
    AppendToLog(Texts::ImportFinished);
}
