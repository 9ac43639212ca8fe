/*
 * Turns the stored language choice into a value and back through one table of names, so that
 * reading and writing agree, and settles which of the two languages is spoken. A choice of the
 * system's language is stored as such and resolved against the list of system languages at each
 * call of spokenLanguage.
 */
#include "InterfaceLanguage.h"

#include "EditorSettings.h"

#include <QString>

#include <array>
#include <utility>

namespace {

const QString LanguageKey = QStringLiteral("Interface/Language");

// The values as the settings file keeps them.
constexpr std::array<std::pair<InterfaceLanguage, const char*>, 3> StoredNames{{
    {InterfaceLanguage::Russian, "ru"},
    {InterfaceLanguage::English, "en"},
    {InterfaceLanguage::System, "system"},
}};

} // namespace

InterfaceLanguage chosenLanguage(const EditorSettings& settings)
{
    // With nothing stored the text is empty; like an unknown name it matches no entry and ends in
    // Russian.
    const QString stored = settings.text(LanguageKey);
    for (const auto& [language, name] : StoredNames) {
        if (stored == QLatin1String(name))
            return language;
    }
    return InterfaceLanguage::Russian;
}

void chooseLanguage(EditorSettings& settings, InterfaceLanguage language)
{
    for (const auto& [each, name] : StoredNames) {
        if (each == language)
            settings.setText(LanguageKey, QString::fromLatin1(name));
    }
}

QLocale::Language spokenLanguage(InterfaceLanguage language, const QStringList& systemLanguages)
{
    switch (language) {
    case InterfaceLanguage::Russian:
        return QLocale::Russian;
    case InterfaceLanguage::English:
        return QLocale::English;
    case InterfaceLanguage::System:
        break;
    }
    // Other languages are passed over, not taken as the end: de-DE, en-US, ru-RU gives English, as
    // it stands before Russian.
    for (const QString& name : systemLanguages) {
        const QLocale::Language system = QLocale(name).language();
        if (system == QLocale::Russian)
            return QLocale::Russian;
        // The C locale's messages are English; a name Qt does not know is no language at all.
        if (system == QLocale::English || name == QLatin1String("C"))
            return QLocale::English;
    }
    return QLocale::Russian;
}
