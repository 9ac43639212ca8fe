#include "WindowTitle.h"

#include "FontEditor.h"

#include <QFileInfo>
#include <QWidget>

#include <memory>

QString literalTitle(QString text)
{
    text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return text;
}

void showFontInTitle(QWidget& window, const FontEditor& editor, std::function<QString()> name)
{
    const auto show = [&window, &editor, name = std::move(name)] {
        QString title = name();
        const QString file = editor.fontFile();
        if (!file.isEmpty())
            title += QStringLiteral(" {") + QFileInfo(file).fileName() + QLatin1Char('}');
        window.setWindowTitle(literalTitle(title) + QStringLiteral("[*]"));
        window.setWindowModified(editor.isModified());
    };
    show();
    QObject::connect(&editor, &FontEditor::fontFileChanged, &window, show);
    QObject::connect(&editor, &FontEditor::modifiedChanged, &window, show);
    QObject::connect(&editor, &FontEditor::characterMapChanged, &window, show);
}
