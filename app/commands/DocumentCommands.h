#pragma once

#include <QObject>
#include <QString>

class DocumentFiles;
class FontEditor;
class QFileDialog;
class QWidget;

// The commands that load and save the font, with their dialogs and questions, for whichever
// window gives them: each dialog opens over that window. Both file dialogs open where the editor
// was started, then where a file was last chosen in either, or beside the font loaded.
class DocumentCommands : public QObject {
    Q_OBJECT

public:
    DocumentCommands(FontEditor& editor, DocumentFiles& files, QObject* parent = nullptr);

    // "Загрузить": the unsaved changes first, then the open dialog; true when a font was loaded.
    bool open(QWidget* window);
    // A named file (a drop, the command line), after the unsaved changes.
    bool openFile(QWidget* window, const QString& path);
    // A named file, the unsaved changes asked about already.
    bool load(const QString& path);
    // "Сохранить": the font's own file, in place; a font without one asks for a name.
    bool save(QWidget* window);
    // "Сохранить как…" and the main window's button: the save dialog, every time.
    bool saveAs(QWidget* window);
    // Asks about unsaved changes; true when the close or load may go on.
    bool confirmUnsavedChanges(QWidget* window);
    // The open font's character map: a map file, or none.
    void chooseCharacterMap(QWidget* window);

    QFileDialog* openDialog() const { return OpenDialog_; }
    QFileDialog* saveDialog() const { return SaveDialog_; }

signals:
    // The user let the unsaved changes go ("Не сохранять").
    void changesDiscarded();

private:
    // The file chosen in a dialog, or nothing when the user cancels; another existing file than
    // the font's own is replaced only when the user says so.
    QString chooseFile(QWidget* window, bool forSaving);
    // Whether the user lets a file be replaced; the question names it.
    bool confirmReplace(QWidget* window, const QString& path);

    FontEditor& Editor_;
    DocumentFiles& Files_;
    // Made the first time they are needed: building them costs more than the rest of start-up.
    QFileDialog* OpenDialog_ = nullptr;
    QFileDialog* SaveDialog_ = nullptr;
    QString DialogFolder_;
};
