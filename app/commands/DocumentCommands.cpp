#include "DocumentCommands.h"

#include "CharacterMapFile.h"
#include "DocumentFiles.h"
#include "FileDialogSetUp.h"
#include "FontEditor.h"
#include "MapFolders.h"
#include "Question.h"
#include "ReasonLine.h"
#include "SystemPath.h"
#include "Texts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

QFileDialog* makeFileDialog(QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog;
    setUpFileDialog(*dialog, mode, QFileDialog::AnyFile);
    // A file other than the font's own is asked about by the editor, in its words.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilter(Texts::FileFilter);
    dialog->setDefaultSuffix(QStringLiteral("DAT"));
    return dialog;
}

// A dialog opens over the window that asked for it.
void showOver(QWidget* dialog, QWidget* window)
{
    if (dialog->parentWidget() != window)
        dialog->setParent(window, dialog->windowFlags());
}

bool sameFile(const QString& first, const QString& second)
{
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

// Where the map choice opens: beside the map in use, else among the maps that come with the editor.
QString mapDialogFolder(const std::optional<std::string>& mapInUse)
{
    if (mapInUse)
        return QFileInfo(QString::fromStdString(*mapInUse)).absolutePath();
    const auto program = systemPath(QCoreApplication::applicationDirPath());
    const auto folders = program ? mapFolders(*program) : std::vector<std::filesystem::path>{};
    return folders.empty() ? QDir::currentPath() : displayPath(folders.front());
}

} // namespace

DocumentCommands::DocumentCommands(FontEditor& editor, DocumentFiles& files, QObject* parent)
    : QObject(parent), Editor_(editor), Files_(files), DialogFolder_(QDir::currentPath())
{
    // However a font came (a dialog, a drop, the command line, the recent fonts), the dialogs
    // open beside it next.
    connect(&Editor_, &FontEditor::fontFileChanged, this, [this] {
        const QString file = Editor_.fontFile();
        if (!file.isEmpty())
            DialogFolder_ = QFileInfo(file).absolutePath();
    });
}

bool DocumentCommands::open(QWidget* window)
{
    if (!confirmUnsavedChanges(window))
        return false;
    const QString path = chooseFile(window, false);
    return !path.isEmpty() && Files_.load(path);
}

bool DocumentCommands::openFile(QWidget* window, const QString& path)
{
    return confirmUnsavedChanges(window) && Files_.load(path);
}

bool DocumentCommands::load(const QString& path)
{
    return Files_.load(path);
}

bool DocumentCommands::save(QWidget* window)
{
    Editor_.endStroke();
    const QString file = Editor_.fontFile();
    if (file.isEmpty())
        return saveAs(window);
    // Another program wrote the file since: replacing it is the user's to decide.
    if (Files_.fileChangedOnDisk() && !confirmReplace(window, file))
        return false;
    return Files_.save(file);
}

bool DocumentCommands::saveAs(QWidget* window)
{
    Editor_.endStroke();
    const QString path = chooseFile(window, true);
    return !path.isEmpty() && Files_.save(path);
}

QString DocumentCommands::chooseFile(QWidget* window, bool forSaving)
{
    QFileDialog*& dialog = forSaving ? SaveDialog_ : OpenDialog_;
    if (!dialog)
        dialog = makeFileDialog(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    showOver(dialog, window);
    dialog->setDirectory(DialogFolder_);
    const QString ownFile = Editor_.fontFile();
    // The save dialog offers the font's own name, as the load set it or a save chose it.
    if (forSaving && !ownFile.isEmpty())
        dialog->selectFile(QFileInfo(ownFile).fileName());
    for (;;) {
        const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
        takeBackTheKeyboard(window);
        if (!chosen)
            return {};
        const QString path = dialog->selectedFiles().constFirst();
        DialogFolder_ = QFileInfo(path).absolutePath();
        // Re-saving over the font's own file asks nothing; another font is not lost to a slip of
        // the keyboard: "Нет" goes back to the dialog.
        if (!forSaving || !QFileInfo::exists(path) || sameFile(path, ownFile) || confirmReplace(window, path))
            return path;
        dialog->setDirectory(DialogFolder_);
    }
}

bool DocumentCommands::confirmReplace(QWidget* window, const QString& path)
{
    enum { Yes, No };
    return askQuestion(window, Texts::ReplaceQuestion.arg(QFileInfo(path).fileName()),
                       {{Texts::YesAnswer, QMessageBox::YesRole}, {Texts::NoAnswer, QMessageBox::NoRole}}, No)
        == Yes;
}

bool DocumentCommands::confirmUnsavedChanges(QWidget* window)
{
    Editor_.endStroke();
    if (!Editor_.isModified())
        return true;
    enum { Save, Discard, Cancel };
    switch (askQuestion(window, Texts::UnsavedQuestion,
                        {{Texts::SaveAnswer, QMessageBox::AcceptRole},
                         {Texts::DiscardAnswer, QMessageBox::DestructiveRole},
                         {Texts::CancelAnswer, QMessageBox::RejectRole}},
                        Save)) {
    case Save:
        return save(window);
    case Discard:
        emit changesDiscarded();
        return true;
    default:
        return false;
    }
}

void DocumentCommands::chooseCharacterMap(QWidget* window)
{
    Editor_.endStroke();
    QFileDialog dialog(window, Texts::CharacterMapTitle);
    setUpFileDialog(dialog, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dialog.setNameFilters({Texts::ImportMapFilter, Texts::AllFilesFilter});
    dialog.setDirectory(mapDialogFolder(Editor_.characterMapFile()));
    // No map is one more answer of the choice: a button beside Open and Cancel.
    bool none = false;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* noMap = buttons->addButton(Texts::NoCharacterMap, QDialogButtonBox::ResetRole);
        connect(noMap, &QPushButton::clicked, &dialog, [&dialog, &none] {
            none = true;
            dialog.reject();
        });
    }
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    takeBackTheKeyboard(window);
    if (none) {
        Editor_.setCharacterMap(CharacterMap{}, std::nullopt);
        return;
    }
    if (!chosen)
        return;
    const QString path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    const auto read = readCharacterMapFile(path);
    if (!read) {
        Editor_.report(said(read.error().reason));
        return;
    }
    Editor_.setCharacterMap(*read, path.toStdString());
}
