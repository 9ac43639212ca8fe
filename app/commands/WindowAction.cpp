/*
 * Makes actions that belong to a window, and lists the redo keys without duplicates.
 */
#include "WindowAction.h"

#include <QAction>
#include <QWidget>

QAction* windowAction(QWidget* window, const QString& text, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Without this, the shortcuts of an action that sits in no menu of the window would not work.
    window->addAction(action);
    return action;
}

QList<QKeySequence> redoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!keys.contains(key))
            keys << key;
    return keys;
}
