#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// The interface in its language while this lives: the editor's own texts, the reasons the import
// and the file library give, and Qt's texts, each through its translator (none for the language
// they are written in: Russian for the editor's, English for the reasons and Qt's). Made before
// anything of the editor says a word, gone after the last window.
class InterfaceTranslations {
public:
    explicit InterfaceTranslations(QLocale::Language language);
    ~InterfaceTranslations();
    InterfaceTranslations(const InterfaceTranslations&) = delete;
    InterfaceTranslations& operator=(const InterfaceTranslations&) = delete;

    QLocale::Language language() const { return Language_; }
    // Whether Qt's own texts speak it: English, or Qt's translations into it were found.
    bool qtSpeaksIt() const { return Language_ == QLocale::English || Qt_ != nullptr; }

private:
    QLocale::Language Language_;
    std::unique_ptr<QTranslator> Editor_;
    std::unique_ptr<QTranslator> Reasons_;
    std::unique_ptr<QTranslator> Qt_;
};
