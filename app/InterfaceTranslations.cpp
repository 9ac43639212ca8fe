/*
 * Installs the translators that the language needs for as long as the object lives.
 */
#include "InterfaceTranslations.h"

#include "EditorTranslator.h"
#include "QtForTheInterface.h"

#include <QCoreApplication>

InterfaceTranslations::InterfaceTranslations(QLocale::Language language)
    : Language_(language), Editor_(editorTranslator(language)), Reasons_(reasonsTranslator(language)),
      Qt_(qtTranslator(language))
{
    // Qt asks the translator installed last first, so Qt_ is searched before Reasons_, and Editor_
    // comes last.
    for (QTranslator* translator : {Editor_.get(), Reasons_.get(), Qt_.get()}) {
        if (translator)
            QCoreApplication::installTranslator(translator);
    }
}

// A translator takes itself out of the application when it goes.
InterfaceTranslations::~InterfaceTranslations() = default;
