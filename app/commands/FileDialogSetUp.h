#pragma once

#include <QFileDialog>

// Every file dialog of the editor is Qt's own: it behaves the same on every desktop and the
// tests can drive it.
void setUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode);
