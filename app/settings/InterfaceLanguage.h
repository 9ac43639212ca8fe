#pragma once

#include <QLocale>
#include <QStringList>

class EditorSettings;

// The language the user chose for the interface: kept in the settings, applied when the editor
// starts. The one setting that reaches the main window, whose texts speak it too.
enum class InterfaceLanguage {
    Russian,  // the language the editor's texts are written in: the default
    English,
    System,   // the first of the system's languages that the editor speaks
};

InterfaceLanguage chosenLanguage(const EditorSettings& settings);
void chooseLanguage(EditorSettings& settings, InterfaceLanguage language);

// The language the interface speaks with that choice, Russian or English. As the system's: the
// first of the system's languages (most wanted first) that is one of the two, English for the C
// locale's; Russian when there is none.
QLocale::Language spokenLanguage(InterfaceLanguage language,
                                 const QStringList& systemLanguages = QLocale::system().uiLanguages());
