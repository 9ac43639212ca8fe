/*
 * Shows a window before raising and activating it, then sets focus.
 */
#include "ShowInFront.h"

#include <QWidget>

void showInFront(QWidget& window, QWidget& keyboard)
{
    window.show();
    window.raise();
    window.activateWindow();
    keyboard.setFocus(Qt::ActiveWindowFocusReason);
}
