/*
 * Loads the embedded translations and looks up single texts in a given language; with no
 * translator, textIn gives the source text.
 */
#include "EditorTranslator.h"

namespace {

std::unique_ptr<QTranslator> embeddedTranslator(QLocale::Language language, const QString& name)
{
    auto translator = std::make_unique<QTranslator>();
    // For English the lookup can end at a name such as dravik-font-editor_en.qm under
    // :/translations.
    if (!translator->load(QLocale(language), name, QStringLiteral("_"), QStringLiteral(":/translations")))
        return nullptr;
    return translator;
}

} // namespace

std::unique_ptr<QTranslator> editorTranslator(QLocale::Language language)
{
    if (language == QLocale::Russian)
        return nullptr;
    return embeddedTranslator(language, QStringLiteral("dravik-font-editor"));
}

std::unique_ptr<QTranslator> reasonsTranslator(QLocale::Language language)
{
    if (language == QLocale::English)
        return nullptr;
    return embeddedTranslator(language, QStringLiteral("dravik-reasons"));
}

QString textIn(QLocale::Language language, const InterfaceText& text)
{
    const auto translator = editorTranslator(language);
    // The translator is loaded for this call and not installed, so the interface keeps its
    // language.
    const QString translated = translator ? translator->translate(InterfaceText::Context, text.source()) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text.source()) : translated;
}
