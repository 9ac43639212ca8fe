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
        // The mark comes before the file's name: a title that ends with the application's name,
        // "{FONT.DAT}", is shown as it is, where another one gets that name appended.
        QString title = literalTitle(name()) + QStringLiteral("[*]");
        const QString file = editor.fontFile();
        if (!file.isEmpty())
            title += QStringLiteral(" {") + literalTitle(QFileInfo(file).fileName()) + QLatin1Char('}');
        window.setWindowTitle(title);
        window.setWindowModified(editor.isModified());
    };
    show();
    QObject::connect(&editor, &FontEditor::fontFileChanged, &window, show);
    QObject::connect(&editor, &FontEditor::modifiedChanged, &window, show);
    QObject::connect(&editor, &FontEditor::characterMapChanged, &window, show);
}
