#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

// An action whose keys work while its window is the active one, and only then: the editor's
// windows share keys (Delete, Ctrl+Z and the rest) that each applies to its own view.
QAction* windowAction(QWidget* window, const QString& text, const QList<QKeySequence>& keys);

// The platform's redo keys, and Ctrl+Shift+Z and Ctrl+Y wherever the platform lacks them.
QList<QKeySequence> redoKeys();
