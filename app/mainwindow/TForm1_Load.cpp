/*
 * Passes the load and save buttons and the command line's file to the document commands, and shows
 * a newly loaded font in the title and the glyph list.
 */
#include "TForm1.h"

#include "DocumentCommands.h"
#include "FontFileArgument.h"
#include "Texts.h"
#include "WindowTitle.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QSignalBlocker>

void TForm1::Button1Click()
{
    Documents.open(this);
}

void TForm1::Button2Click()
{
    // The button asks for a name every time; a save in place is Ctrl+S.
    Documents.saveAs(this);
}

void TForm1::loadFileArgument(const QStringList& arguments)
{
    if (const auto file = fontFileArgument(arguments))
        Documents.openFile(this, *file);
}

void TForm1::fillGlyphList()
{
    QStringList lines;
    // One line per slot, in code order, so a row is its code less FirstCode. With 94 lines ending
    // at 126, row 0 is code 33.
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        lines << Texts::glyphLine(code);
    // Clearing would otherwise report lost rows and selections to the handlers.
    const QSignalBlocker blocker(FontMatrixList);
    FontMatrixList->clear();
    FontMatrixList->addItems(lines);
    // Tooltips belong to the items, so the new lines need them set again.
    showCharacterMap();
}

void TForm1::showLoadedFont()
{
    endPainting();
    const QString name = QString::fromStdString(Editor.font().FontFileName());
    // The display name matches the braces that end the title below.
    QGuiApplication::setApplicationDisplayName(QLatin1Char('{') + name + QLatin1Char('}'));
    // The application's name is shown as it is.
    setWindowTitle(Texts::AppTitle + QStringLiteral(" {") + literalTitle(name) + QLatin1Char('}'));
    fillGlyphList();
    FontMatrixList->setFocus();
}

void TForm1::showCharacterMap()
{
    const bool mapped = Editor.characterMapFile().has_value();
    for (int i = 0; i < FontMatrixList->count(); ++i) {
        const char32_t letter = Editor.characterMap().character(FirstCode + i);
        FontMatrixList->item(i)->setToolTip(mapped ? QString::fromUcs4(&letter, 1) : QString());
    }
}
