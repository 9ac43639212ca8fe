#pragma once

class QApplication;
class QLocale;

// Qt's own texts (the file dialogs, the message boxes' buttons, the line edits' menus) in the
// interface's language, from Qt's translations: compiled into the program on Windows, read from
// where Qt installs them on Linux. On Windows, Qt's Windows style. Returns whether Qt's
// translations for that language were found; without them Qt's texts stay English.
bool setUpQtForTheInterface(QApplication& application, const QLocale& language);
