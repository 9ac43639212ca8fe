#pragma once

#include "InterfaceText.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

// The editor's own translations, compiled from app/translations and embedded at build time.

// The translation of the editor's texts into the language; null for Russian, the language they are
// written in, and for a language the editor has no translation into.
std::unique_ptr<QTranslator> editorTranslator(QLocale::Language language);

// The translation of the reasons that the import and the file library give (Reason.h) into the
// language; null for English, the language they are written in, and for one they have none into.
std::unique_ptr<QTranslator> reasonsTranslator(QLocale::Language language);

// The text as that language says it, whichever the interface speaks now.
QString textIn(QLocale::Language language, const InterfaceText& text);
