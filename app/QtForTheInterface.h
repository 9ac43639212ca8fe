#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

class QApplication;

// On Windows, Qt's Windows style; elsewhere Qt's Fusion, where Qt chose it, with its bars' arrows
// read without the image format plugins.
void setUpQtForTheInterface(QApplication& application);

// Qt's own texts (the file dialogs, the message boxes' buttons, the line edits' menus) in the
// language, from Qt's translations: compiled into the program on Windows, read from where Qt
// installs them on Linux. Null for English, the language Qt is written in, and when Qt's
// translations for the language are not found: Qt's texts stay English then.
std::unique_ptr<QTranslator> qtTranslator(QLocale::Language language);
