/*
 * Lets the user choose a character map, or none, for the open font, and brings back the map
 * remembered for a font file. Both ways read the map file anew and log a line when that fails.
 * setFontMap hands a choice to the model and records it in the settings, and the glyph list shows
 * the mapped letters as tooltips.
 */
#include "TForm1.h"

#include "CharacterMapFile.h"
#include "EditorSettings.h"
#include "FileDialogSetUp.h"
#include "SystemPath.h"
#include "Texts.h"
#include "MapFolders.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace {

// Where the choice opens: beside the map in use, else among the maps that come with the editor.
QString mapDialogFolder(const std::optional<std::string>& mapInUse)
{
    if (mapInUse)
        return QFileInfo(QString::fromStdString(*mapInUse)).absolutePath();
    // Without a usable program path the list stays empty, and the dialog opens in the current
    // directory.
    const auto program = systemPath(QCoreApplication::applicationDirPath());
    const auto folders = program ? mapFolders(*program) : std::vector<std::filesystem::path>{};
    return folders.empty() ? QDir::currentPath() : displayPath(folders.front());
}

} // namespace

void TForm1::chooseCharacterMap()
{
    // The modal dialog would keep the matrix from seeing the release, so a stroke under way ends
    // first.
    endPainting();
    QFileDialog dialog(this, Texts::CharacterMapTitle);
    setUpFileDialog(dialog, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dialog.setNameFilters({Texts::ImportMapFilter, Texts::AllFilesFilter});
    dialog.setDirectory(mapDialogFolder(Editor.characterMapFile()));
    // No map is one more answer of the choice: a button beside Open and Cancel.
    bool none = false;
    // If the dialog has no button box among its child widgets, it just opens without the extra
    // button.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* noMap = buttons->addButton(Texts::NoCharacterMap, QDialogButtonBox::ResetRole);
        connect(noMap, &QPushButton::clicked, &dialog, [&dialog, &none] {
            none = true;
            // Rejecting closes the dialog as Cancel does; only the flag tells the two apart, so it
            // is tested before the result.
            dialog.reject();
        });
    }
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    takeBackTheKeyboard();
    if (none) {
        setFontMap(CharacterMap{}, QString());
        return;
    }
    if (!chosen)
        return;
    const QString path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    const auto read = readCharacterMapFile(path);
    if (!read) {
        // A file that can't be read leaves the map in use as it was.
        AppendToLog(QString::fromStdString(read.error().message));
        return;
    }
    setFontMap(*read, path);
}

void TForm1::applyRememberedMap()
{
    const QString mapFile = Settings.characterMapOf(FontFilePath);
    if (mapFile.isEmpty()) {
        // Nothing is remembered for this font, so only the model is reset and the settings stay
        // untouched.
        Editor.setCharacterMap(CharacterMap{}, std::nullopt);
        return;
    }
    const auto read = readCharacterMapFile(mapFile);
    if (!read) {
        AppendToLog(Texts::CharacterMapDropped.arg(QDir::toNativeSeparators(mapFile)));
        // Goes through setFontMap so that the remembered name is replaced by an empty one as well.
        setFontMap(CharacterMap{}, QString());
        return;
    }
    Editor.setCharacterMap(*read, mapFile.toStdString());
}

// An empty mapFile stands for no map. While the font has no file path, the map is used but not
// remembered.
void TForm1::setFontMap(const CharacterMap& map, const QString& mapFile)
{
    Editor.setCharacterMap(map, mapFile.isEmpty() ? std::nullopt : std::optional(mapFile.toStdString()));
    if (!FontFilePath.isEmpty())
        Settings.setCharacterMapOf(FontFilePath, mapFile);
}

void TForm1::showCharacterMap()
{
    const bool mapped = Editor.characterMapFile().has_value();
    for (int i = 0; i < FontMatrixList->count(); ++i) {
        const char32_t letter = Editor.characterMap().character(FirstCode + i);
        // A char32_t holds a whole code point, so fromUcs4 also handles letters that take two
        // UTF-16 units. Without a map file the tooltip is cleared.
        FontMatrixList->item(i)->setToolTip(mapped ? QString::fromUcs4(&letter, 1) : QString());
    }
}
