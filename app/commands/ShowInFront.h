#pragma once

class QWidget;

// Shows a window, or raises and activates it when it is open already, and gives the keyboard to
// the widget the user works in there.
void showInFront(QWidget& window, QWidget& keyboard);
