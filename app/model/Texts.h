#pragma once

#include <QString>

// Every text the user reads in the window and the log, in one place.
namespace Texts {

// The program's title; never changed after start-up.
inline const QString AppTitle = QStringLiteral("Dravik - Font Editor");

inline const QString LoadButton = QStringLiteral("Загрузить");
inline const QString SaveButton = QStringLiteral("Сохранить");
inline const QString MatrixCaption = QStringLiteral("Матрица:");
inline const QString FileFilter = QStringLiteral("Dravik font files (*.DAT)");

// The text preview window.
inline const QString PreviewTitle = QStringLiteral("Просмотр текста");
inline const QString PreviewTextLabel = QStringLiteral("Текст:");
inline const QString PreviewScaleLabel = QStringLiteral("Масштаб:");
inline const QString PreviewSpaceLabel = QStringLiteral("Пробел:");
inline const QString PreviewFirstText = QStringLiteral("The quick brown fox jumps over the lazy dog! 0123456789");

// The glyph canvas and its tools; the tools' names also name their steps in the history.
inline const QString CanvasTitle = QStringLiteral("Холст");
inline const QString PencilTool = QStringLiteral("Карандаш");
inline const QString LineTool = QStringLiteral("Линия");
inline const QString RectangleTool = QStringLiteral("Прямоугольник");
inline const QString FillTool = QStringLiteral("Заливка");
inline const QString SelectionTool = QStringLiteral("Выделение");
inline const QString ZoomIn = QStringLiteral("Увеличить");
inline const QString ZoomOut = QStringLiteral("Уменьшить");
inline const QString MoveSelectionStep = QStringLiteral("Перемещение выделения");
// The font the canvas traces over, and its dialog.
inline const QString TracingSampleAction = QStringLiteral("Образец…");
inline const QString TracingSampleTitle = QStringLiteral("Образец");
inline const QString TransferSample = QStringLiteral("Перенести образец");
inline const QString NoTracingSample = QStringLiteral("Без образца");
// %1: the sample's file, %2: why it cannot be read, as the import says it.
inline const QString TracingSampleUnreadable = QStringLiteral("Образец не читается: %1: %2");
inline const QString ClearSelectionStep = QStringLiteral("Очистка выделения");

inline const QString LoadStarted = QStringLiteral("Загрузка шрифта...");
inline const QString LoadFinished = QStringLiteral("Загрузка шрифта завершена.");
inline const QString OpenFailed = QStringLiteral("Ошибка открытия файла шрифта!");
// %1: bytes in the file, %2: bytes its height byte asks for.
inline const QString ReadTruncated = QStringLiteral("Ошибка чтения файла шрифта: файл обрезан (%1 байт вместо %2).");
// %1: the height byte.
inline const QString ReadHeightTooLarge = QStringLiteral("Ошибка чтения файла шрифта: высота %1 больше 16.");
inline const QString ReadTooLarge = QStringLiteral("Ошибка чтения файла шрифта: файл больше 16 МБ.");
inline const QString GlyphLinePrefix = QStringLiteral("Символ №");
// The list's line for a glyph: "Символ №65 'A'".
inline QString glyphLine(int code)
{
    return GlyphLinePrefix + QString::number(code) + QStringLiteral(" '") + QChar(code) + QLatin1Char('\'');
}

inline const QString SaveStarted = QStringLiteral("Сохранение шрифта...");
inline const QString SaveFinished = QStringLiteral("Сохранение шрифта завершено.");
inline const QString SaveFailed = QStringLiteral("Ошибка сохранения файла шрифта!");
inline const QString OutOfMemory = QStringLiteral("Не хватило памяти.");
// %1: the font file that a save in place left half written when it was interrupted (the program
// killed, the power cut); a load or save found it so and put its old content back first.
inline const QString InterruptedSaveRepaired =
    QStringLiteral("Файл %1 был оставлен недописанным прерванным сохранением; его прежнее содержимое восстановлено.");
// %1: the settings file; each is logged once a run, and the settings stay as they were.
inline const QString SettingsNotARegularFile = QStringLiteral("Настройки не сохранены: %1 не является обычным файлом.");
inline const QString SettingsInUse = QStringLiteral("Настройки не сохранены: файл %1 занят другой программой.");
inline const QString SettingsNotWritable = QStringLiteral("Настройки не сохранены: не удалось записать %1.");

inline const QString UndoAction = QStringLiteral("Отменить");
inline const QString RedoAction = QStringLiteral("Повторить");
// %1: undo or redo, %2: the name of the step it takes: "Отменить: Рисование".
inline const QString HistoryAction = QStringLiteral("%1: %2");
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

// The names of the steps of the history, as an undo view or an Edit menu would list them; a glyph
// operation's step takes the operation's menu name.
inline const QString PaintingStep = QStringLiteral("Рисование");
inline const QString WidthStep = QStringLiteral("Ширина");
inline const QString HeightStep = QStringLiteral("Высота");
inline const QString PasteStep = QStringLiteral("Вставка");
inline const QString ImportStep = QStringLiteral("Импорт шрифта");

// The import from another font.
inline const QString ImportAction = QStringLiteral("Импорт…");
inline const QString ImportTitle = QStringLiteral("Импорт из шрифта");
inline const QString ImportStarted = QStringLiteral("Импорт шрифта...");
inline const QString ImportFinished = QStringLiteral("Импорт шрифта завершён.");
inline const QString ImportSourceCaption = QStringLiteral("Источник");
inline const QString ImportFromFile = QStringLiteral("Файл шрифта:");
inline const QString ImportFromInstalled = QStringLiteral("Установленный шрифт:");
inline const QString ImportNoFile = QStringLiteral("не выбран");
inline const QString ImportChooseInstalled = QStringLiteral("выберите шрифт");
inline const QString ImportChoose = QStringLiteral("Выбрать…");
// %1: the file the import reads.
inline const QString ImportFileInUse = QStringLiteral("Файл: %1");
inline const QString ImportPixelSize = QStringLiteral("Размер, пикселей:");
inline const QString ImportHeight = QStringLiteral("Высота, строк:");
inline const QString ImportSourceHeight = QStringLiteral("как в шрифте");
inline const QString ImportBaseline = QStringLiteral("Базовая линия под строкой:");
inline const QString ImportFitSize = QStringLiteral("Подобрать размер");
inline const QString ImportFitting = QStringLiteral("Размер подбирается…");
// %1: why no size fits, as the import says it.
inline const QString ImportFitFailed = QStringLiteral("Размер не подобран: %1");
inline const QString ImportMap = QStringLiteral("Таблица символов:");
inline const QString ImportNoMap = QStringLiteral("нет");
inline const QString ImportRemoveMap = QStringLiteral("Убрать");
inline const QString ImportGlyphs = QStringLiteral("Символы:");
inline const QString ImportAllGlyphs = QStringLiteral("все");
// %1: the glyph's line, as the list shows it.
inline const QString ImportSelectedGlyph = QStringLiteral("только выбранный: %1");
inline const QString ImportCrop = QStringLiteral("Обрезать то, что не помещается в ячейку");
inline const QString ImportPreviewCaption = QStringLiteral("Шрифт после импорта:");
inline const QString ImportNotesCaption = QStringLiteral("Замечания:");
inline const QString ImportFontFilter = QStringLiteral(
    "Шрифты BDF, PCF, TrueType, OpenType, Windows (*.bdf *.pcf *.pcf.gz *.ttf *.otf *.ttc *.otc *.fon *.fnt)");
inline const QString ImportMapFilter = QStringLiteral("Таблицы символов (*.txt *.map)");
inline const QString AllFilesFilter = QStringLiteral("Все файлы (*)");
inline const QString ImportNoSource = QStringLiteral("Выберите файл шрифта или установленный шрифт.");
// %1: the file.
inline const QString ImportUnreadable = QStringLiteral("Файл не читается: %1");
// %1: the limit in MiB, %2: the file.
inline const QString ImportTooLarge = QStringLiteral("Файл больше %1 МБ: %2");
// %1: the file, %2: what is wrong with it, as the import says it.
inline const QString ImportBrokenSource = QStringLiteral("Шрифт не импортируется: %1: %2");
inline const QString ImportComputing = QStringLiteral("Импорт просчитывается…");
inline const QString ImportMapUnreadable = QStringLiteral("Таблица символов не читается: %1");
// %1: the file, %2: the line and what is wrong with it.
inline const QString ImportMapError = QStringLiteral("Ошибка в таблице символов %1: %2");
// %1: how many glyphs.
inline const QString ImportRefused = QStringLiteral("Символов, которые не помещаются в ячейку: %1. Без обрезки импорт невозможен.");
inline const QString OkAnswer = QStringLiteral("OK");

// The font's character map: which letter each slot stands for.
inline const QString CharacterMapAction = QStringLiteral("Таблица символов…");
inline const QString CharacterMapTitle = QStringLiteral("Таблица символов");
inline const QString NoCharacterMap = QStringLiteral("Без таблицы");
// %1: the map file that was remembered for the font.
inline const QString CharacterMapDropped = QStringLiteral("Таблица символов не читается и забыта: %1");

// %1: the file's name.
inline const QString ReplaceQuestion = QStringLiteral("Файл %1 уже существует. Заменить?");
inline const QString YesAnswer = QStringLiteral("Да");
inline const QString NoAnswer = QStringLiteral("Нет");

inline const QString UnsavedQuestion = QStringLiteral("Шрифт изменён. Сохранить изменения?");
inline const QString SaveAnswer = QStringLiteral("Сохранить");
inline const QString DiscardAnswer = QStringLiteral("Не сохранять");
inline const QString CancelAnswer = QStringLiteral("Отмена");

// The overview of the whole font and the operations that came with it.
inline const QString OverviewTitle = QStringLiteral("Обзор шрифта");
inline const QString OverviewOrderLabel = QStringLiteral("Упорядочить:");
inline const QString OverviewOrderByCodes = QStringLiteral("по кодам");
inline const QString OverviewOrderByMap = QStringLiteral("по таблице символов");
inline const QString AutoWidthGlyph = QStringLiteral("Автоширина");
inline const QString AutoWidthGapMenu = QStringLiteral("Автоширина с зазором");
// %1: the gap in pixels.
inline const QString AutoWidthGap = QStringLiteral("зазор %1");
inline const QString SetGlyphWidth = QStringLiteral("Ширина…");
inline const QString WidthDialogLabel = QStringLiteral("Ширина символа (0–255):");
inline const QString BoldGlyph = QStringLiteral("Жирный");
inline const QString AlignLeftGlyph = QStringLiteral("Выровнять влево");
inline const QString AlignLeftMenu = QStringLiteral("Выровнять влево с отступом");
// %1: the column the first lit column goes to.
inline const QString AlignLeftColumn = QStringLiteral("отступ %1");
// %1: the glyph's line, as the list shows it.
inline const QString AlignLeftRefused
    = QStringLiteral("Выровнять влево: %1 оставлен как был, пиксель вышел бы за столбец 15.");
inline const QString MonospaceGlyphs = QStringLiteral("Ширина по самому широкому");
// %1: the glyph's line, as the list shows it.
inline const QString BoldRefused = QStringLiteral("Жирный: %1 оставлен как был, пиксель в столбце 15 вышел бы за край.");
inline const QString DragCopyStep = QStringLiteral("Копирование символа");
inline const QString DragSwapStep = QStringLiteral("Обмен символов");
// %1: how many glyphs were copied, %2: how many are selected.
inline const QString PasteCountMismatch
    = QStringLiteral("Вставка: скопировано символов %1, выбрано %2. Вставляется один символ на каждый выбранный или столько же, сколько выбрано.");

// The menus of the windows and the commands every window shares.
inline const QString FileMenu = QStringLiteral("&Файл");
inline const QString EditMenu = QStringLiteral("&Правка");
inline const QString GlyphMenu = QStringLiteral("&Глиф");
inline const QString WindowsMenu = QStringLiteral("&Окна");
inline const QString HelpMenu = QStringLiteral("&Справка");
inline const QString OpenAction = QStringLiteral("Загрузить…");
inline const QString SaveAction = QStringLiteral("Сохранить");
inline const QString SaveAsAction = QStringLiteral("Сохранить как…");
inline const QString RecentFontsMenu = QStringLiteral("Недавние шрифты");
inline const QString ClearRecentFonts = QStringLiteral("Очистить список");
inline const QString NoRecentFonts = QStringLiteral("(пусто)");
// %1: the entry's number, %2: the font's file.
inline const QString RecentFont = QStringLiteral("&%1 %2");
// %1: the entry's number, %2: the font's file, which is no longer there.
inline const QString RecentFontGone = QStringLiteral("&%1 %2 (файла нет)");
inline const QString CloseWindowAction = QStringLiteral("Закрыть окно");
inline const QString QuitAction = QStringLiteral("Выход");
inline const QString SelectAllAction = QStringLiteral("Выделить всё");
inline const QString MainWindowAction = QStringLiteral("Главное окно");
inline const QString KeysAction = QStringLiteral("Клавиши");
inline const QString KeysTitle = QStringLiteral("Клавиши");
inline const QString AboutAction = QStringLiteral("О программе");
// %1: the program's version.
inline const QString AboutText = QStringLiteral(
    "<p><b>Dravik - Font Editor</b> %1</p>"
    "<p>Редактор растровых шрифтов игры (*.DAT): 94 символа с кодами от 33 до 126, "
    "каждый 16 x 16 пикселей со своей шириной.</p>");

} // namespace Texts
