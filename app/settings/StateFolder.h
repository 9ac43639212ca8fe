#pragma once

#include <QString>

// The folder where the editor keeps what belongs to this machine and user but is no setting: the
// recovery copies of unsaved fonts. $XDG_STATE_HOME/dravik (by default ~/.local/state/dravik);
// %LOCALAPPDATA%\dravik on Windows. Made on first use, readable by its owner only.
QString editorStateFolder();
