#pragma once

#include <QString>

#include <functional>

class FontEditor;
class QWidget;

// The text as a window title shows it unchanged: Qt reads "[*]" in a title as the place of its
// modified mark, and doubled it stands for itself.
QString literalTitle(QString text);

// The window's title is its name, the mark of unsaved changes and the file a save in place writes,
// "Обзор шрифта* {FONT.DAT}"; kept so while the font, its file or the name changes. The name is
// asked for again each time.
void showFontInTitle(QWidget& window, const FontEditor& editor, std::function<QString()> name);
