#pragma once

#include <QObject>

class DocumentCommands;
class DocumentRecovery;
class FontEditor;
class QWidget;

// The question at start about each recovery copy that an editor no longer running left behind:
// "Восстановить" (the default) makes it the open document, "Удалить" removes it, "Позже" leaves it
// for the next start. A copy that cannot be read is named in the log and left where it is.
class RecoveryCommands : public QObject {
    Q_OBJECT

public:
    RecoveryCommands(FontEditor& editor, DocumentRecovery& recovery, DocumentCommands& documents,
                     QObject* parent = nullptr);

    // Each copy in turn, over the window; a restore over unsaved changes asks about them first.
    void offerLeftCopies(QWidget* window);

private:
    FontEditor& Editor_;
    DocumentRecovery& Recovery_;
    DocumentCommands& Documents_;
};
