/*
 * Sets the options the editor's file dialogs share; name filters are listed without their wildcard
 * patterns, which still apply.
 */
#include "FileDialogSetUp.h"

void setUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
}
