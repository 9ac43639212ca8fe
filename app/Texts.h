/*
 * Defines the interface's wording as shared constants, mostly Russian, for buttons, dialogs, log
 * lines and glyph actions. Being inline, each is one object however many sources include the
 * header. QStringLiteral turns the letters into UTF-16 at compile time, so the file has to be read
 * as UTF-8. Texts with %1 or %2 are templates: the caller fills them with arg(), in the order of
 * the numbers.
 */
#pragma once

#include <QString>

// Every text the user reads in the window and the log, in one place.
namespace Texts {

// The program's title; never changed after start-up.
inline const QString AppTitle = QStringLiteral("Dravik - Font Editor");

inline const QString LoadButton = QStringLiteral("Загрузить");
inline const QString SaveButton = QStringLiteral("Сохранить");
inline const QString MatrixCaption = QStringLiteral("Матрица:");
// Qt's file dialogs filter by the pattern in the parentheses; the words before it are only shown.
inline const QString FileFilter = QStringLiteral("Dravik font files (*.DAT)");

// The text preview window.
inline const QString PreviewTitle = QStringLiteral("Просмотр текста");
inline const QString PreviewTextLabel = QStringLiteral("Текст:");
inline const QString PreviewScaleLabel = QStringLiteral("Масштаб:");
inline const QString PreviewSpaceLabel = QStringLiteral("Пробел:");
// 55 characters, well under the preview's limit of 256, with every lower-case Latin letter and all
// ten digits.
inline const QString PreviewFirstText = QStringLiteral("The quick brown fox jumps over the lazy dog! 0123456789");

inline const QString LoadStarted = QStringLiteral("Загрузка шрифта...");
inline const QString LoadFinished = QStringLiteral("Загрузка шрифта завершена.");
inline const QString OpenFailed = QStringLiteral("Ошибка открытия файла шрифта!");
// %1: bytes in the file, %2: bytes its height byte asks for.
inline const QString ReadTruncated = QStringLiteral("Ошибка чтения файла шрифта: файл обрезан (%1 байт вместо %2).");
// %1: the height byte.
inline const QString ReadHeightTooLarge = QStringLiteral("Ошибка чтения файла шрифта: высота %1 больше 16.");
// The limit is part of the wording and not a place marker, so a changed limit has to be changed
// here too.
inline const QString ReadTooLarge = QStringLiteral("Ошибка чтения файла шрифта: файл больше 16 МБ.");
// Ends without a space: 5 joined to it reads "Символ №5".
inline const QString GlyphLinePrefix = QStringLiteral("Символ №");

inline const QString SaveStarted = QStringLiteral("Сохранение шрифта...");
inline const QString SaveFinished = QStringLiteral("Сохранение шрифта завершено.");
inline const QString SaveFailed = QStringLiteral("Ошибка сохранения файла шрифта!");
// %1: the copy that holds the old file's content when putting it back failed.
inline const QString OldFontKeptIn = QStringLiteral("Прежнее содержимое файла сохранено в %1");

inline const QString UndoAction = QStringLiteral("Отменить");
inline const QString RedoAction = QStringLiteral("Повторить");
inline const QString CopyGlyph = QStringLiteral("Копировать");
inline const QString PasteGlyph = QStringLiteral("Вставить");
inline const QString ClearGlyph = QStringLiteral("Очистить");
inline const QString InvertGlyph = QStringLiteral("Инвертировать");
inline const QString ShiftGlyphUp = QStringLiteral("Сдвинуть вверх");
inline const QString ShiftGlyphDown = QStringLiteral("Сдвинуть вниз");
inline const QString ShiftGlyphLeft = QStringLiteral("Сдвинуть влево");
inline const QString ShiftGlyphRight = QStringLiteral("Сдвинуть вправо");
inline const QString FlipGlyphHorizontally = QStringLiteral("Отразить по горизонтали");
inline const QString FlipGlyphVertically = QStringLiteral("Отразить по вертикали");

inline const QString UnsavedQuestion = QStringLiteral("Шрифт изменён. Сохранить изменения?");
// The same word as SaveButton but a constant of its own, so either can be reworded alone.
inline const QString SaveAnswer = QStringLiteral("Сохранить");
inline const QString DiscardAnswer = QStringLiteral("Не сохранять");
inline const QString CancelAnswer = QStringLiteral("Отмена");

} // namespace Texts
