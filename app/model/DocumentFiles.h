#pragma once

#include "FileOnDisk.h"

#include <QObject>
#include <QString>

class FontEditor;

// Loading the editor's font from a file and saving it to one, with the log lines and refusals of
// the load and save commands, whichever window asked. The file dialogs that name the files are the
// windows' business; every window follows what happened through the model's signals.
class DocumentFiles : public QObject {
    Q_OBJECT

public:
    explicit DocumentFiles(FontEditor& editor, QObject* parent = nullptr);

    // Reads the file into the model, with the map remembered for it; a refused file leaves the
    // open font as it was, with the refusal in the log. True when the font was loaded.
    bool load(const QString& path);
    // Writes the font to the file, which becomes the font's; true when it was written.
    bool save(const QString& path);
    // Whether another program has written the font's own file since it was loaded or saved.
    bool fileChangedOnDisk() const;
    // The font's own file as it was last loaded or saved; a document restored from a recovery
    // copy takes the state its copy kept, so that the question comes when the file changed since.
    const FileOnDisk& fontFileOnDisk() const { return FileOnDisk_; }
    void restoreFontFileOnDisk(const FileOnDisk& file) { FileOnDisk_ = file; }

signals:
    // A font was loaded from or saved to this file, by its canonical path.
    void fileUsed(const QString& canonicalPath);

private:
    // The map remembered for the file just loaded, or none; a map that can no longer be read is
    // forgotten, with a line in the log.
    void applyRememberedMap(const QString& canonicalPath);

    // What the font's own file was like when it was last read or written.
    void rememberFileState(const QString& path);

    FontEditor& Editor_;
    FileOnDisk FileOnDisk_;
};
