#pragma once

#include "InterfaceText.h"

#include <QChar>
#include <QString>

// Every text the user reads in the windows and the log, in one place, each said in the interface's
// language when it is used (app/translations holds the translations). The comments that begin
// with a colon are shown to the translator.
namespace Texts {

// The program's title, the same in every language; never changed after start-up.
inline const QString AppTitle = QStringLiteral("Dravik - Font Editor");

inline constexpr InterfaceText LoadButton{QT_TRANSLATE_NOOP("Texts", "Загрузить")};
inline constexpr InterfaceText SaveButton{QT_TRANSLATE_NOOP("Texts", "Сохранить")};
inline constexpr InterfaceText MatrixCaption{QT_TRANSLATE_NOOP("Texts", "Матрица:")};
inline constexpr InterfaceText FileFilter{QT_TRANSLATE_NOOP("Texts", "Dravik font files (*.DAT)")};

// The text preview window.
inline constexpr InterfaceText PreviewTitle{QT_TRANSLATE_NOOP("Texts", "Просмотр текста")};
inline constexpr InterfaceText PreviewTextLabel{QT_TRANSLATE_NOOP("Texts", "Текст:")};
inline constexpr InterfaceText PreviewScaleLabel{QT_TRANSLATE_NOOP("Texts", "Масштаб:")};
inline constexpr InterfaceText PreviewSpaceLabel{QT_TRANSLATE_NOOP("Texts", "Пробел:")};
inline constexpr InterfaceText PreviewFirstText{QT_TRANSLATE_NOOP("Texts", "The quick brown fox jumps over the lazy dog! 0123456789")};

// The glyph canvas and its tools; the tools' names also name their steps in the history.
inline constexpr InterfaceText CanvasTitle{QT_TRANSLATE_NOOP("Texts", "Холст")};
inline constexpr InterfaceText PencilTool{QT_TRANSLATE_NOOP("Texts", "Карандаш")};
inline constexpr InterfaceText LineTool{QT_TRANSLATE_NOOP("Texts", "Линия")};
inline constexpr InterfaceText RectangleTool{QT_TRANSLATE_NOOP("Texts", "Прямоугольник")};
inline constexpr InterfaceText FillTool{QT_TRANSLATE_NOOP("Texts", "Заливка")};
inline constexpr InterfaceText SelectionTool{QT_TRANSLATE_NOOP("Texts", "Выделение")};
inline constexpr InterfaceText ZoomIn{QT_TRANSLATE_NOOP("Texts", "Увеличить")};
inline constexpr InterfaceText ZoomOut{QT_TRANSLATE_NOOP("Texts", "Уменьшить")};
inline constexpr InterfaceText MoveSelectionStep{QT_TRANSLATE_NOOP("Texts", "Перемещение выделения")};
// The font the canvas traces over, and its dialog.
inline constexpr InterfaceText TracingSampleAction{QT_TRANSLATE_NOOP("Texts", "Образец…")};
inline constexpr InterfaceText TracingSampleTitle{QT_TRANSLATE_NOOP("Texts", "Образец")};
inline constexpr InterfaceText TransferSample{QT_TRANSLATE_NOOP("Texts", "Перенести образец")};
inline constexpr InterfaceText NoTracingSample{QT_TRANSLATE_NOOP("Texts", "Без образца")};
//: %1: the sample's file, %2: why it cannot be read, as the import says it.
inline constexpr InterfaceText TracingSampleUnreadable{QT_TRANSLATE_NOOP("Texts", "Образец не читается: %1: %2")};
inline constexpr InterfaceText ClearSelectionStep{QT_TRANSLATE_NOOP("Texts", "Очистка выделения")};

inline constexpr InterfaceText LoadStarted{QT_TRANSLATE_NOOP("Texts", "Загрузка шрифта...")};
inline constexpr InterfaceText LoadFinished{QT_TRANSLATE_NOOP("Texts", "Загрузка шрифта завершена.")};
inline constexpr InterfaceText OpenFailed{QT_TRANSLATE_NOOP("Texts", "Ошибка открытия файла шрифта!")};
//: %1: bytes in the file, %2: bytes its height byte asks for.
inline constexpr InterfaceText ReadTruncated{QT_TRANSLATE_NOOP("Texts", "Ошибка чтения файла шрифта: файл обрезан (%1 байт вместо %2).")};
//: %1: the height byte.
inline constexpr InterfaceText ReadHeightTooLarge{QT_TRANSLATE_NOOP("Texts", "Ошибка чтения файла шрифта: высота %1 больше 16.")};
inline constexpr InterfaceText ReadTooLarge{QT_TRANSLATE_NOOP("Texts", "Ошибка чтения файла шрифта: файл больше 16 МБ.")};
//: A glyph's line in the glyph list, "Символ №65 'A'". %1: its code, %2: its character.
inline constexpr InterfaceText GlyphLine{QT_TRANSLATE_NOOP("Texts", "Символ №%1 '%2'")};
inline QString glyphLine(int code)
{
    return GlyphLine.arg(QString::number(code), QString(QChar(code)));
}

inline constexpr InterfaceText SaveStarted{QT_TRANSLATE_NOOP("Texts", "Сохранение шрифта...")};
inline constexpr InterfaceText SaveFinished{QT_TRANSLATE_NOOP("Texts", "Сохранение шрифта завершено.")};
inline constexpr InterfaceText SaveFailed{QT_TRANSLATE_NOOP("Texts", "Ошибка сохранения файла шрифта!")};
inline constexpr InterfaceText OutOfMemory{QT_TRANSLATE_NOOP("Texts", "Не хватило памяти.")};
//: %1: the font file that a save in place left half written when it was interrupted (the program
//: killed, the power cut); a load or save found it so and put its old content back first.
inline constexpr InterfaceText InterruptedSaveRepaired{
    QT_TRANSLATE_NOOP("Texts", "Файл %1 был оставлен недописанным прерванным сохранением; его прежнее содержимое восстановлено.")};
//: %1: the settings file; each is logged once a run, and the settings stay as they were.
inline constexpr InterfaceText SettingsNotARegularFile{QT_TRANSLATE_NOOP("Texts", "Настройки не сохранены: %1 не является обычным файлом.")};
inline constexpr InterfaceText SettingsInUse{QT_TRANSLATE_NOOP("Texts", "Настройки не сохранены: файл %1 занят другой программой.")};
inline constexpr InterfaceText SettingsNotWritable{QT_TRANSLATE_NOOP("Texts", "Настройки не сохранены: не удалось записать %1.")};

inline constexpr InterfaceText UndoAction{QT_TRANSLATE_NOOP("Texts", "Отменить")};
inline constexpr InterfaceText RedoAction{QT_TRANSLATE_NOOP("Texts", "Повторить")};
//: %1: undo or redo, %2: the name of the step it takes: "Отменить: Рисование".
inline constexpr InterfaceText HistoryAction{QT_TRANSLATE_NOOP("Texts", "%1: %2")};
inline constexpr InterfaceText CopyGlyph{QT_TRANSLATE_NOOP("Texts", "Копировать")};
inline constexpr InterfaceText PasteGlyph{QT_TRANSLATE_NOOP("Texts", "Вставить")};
inline constexpr InterfaceText ClearGlyph{QT_TRANSLATE_NOOP("Texts", "Очистить")};
inline constexpr InterfaceText InvertGlyph{QT_TRANSLATE_NOOP("Texts", "Инвертировать")};
inline constexpr InterfaceText ShiftGlyphUp{QT_TRANSLATE_NOOP("Texts", "Сдвинуть вверх")};
inline constexpr InterfaceText ShiftGlyphDown{QT_TRANSLATE_NOOP("Texts", "Сдвинуть вниз")};
inline constexpr InterfaceText ShiftGlyphLeft{QT_TRANSLATE_NOOP("Texts", "Сдвинуть влево")};
inline constexpr InterfaceText ShiftGlyphRight{QT_TRANSLATE_NOOP("Texts", "Сдвинуть вправо")};
inline constexpr InterfaceText FlipGlyphHorizontally{QT_TRANSLATE_NOOP("Texts", "Отразить по горизонтали")};
inline constexpr InterfaceText FlipGlyphVertically{QT_TRANSLATE_NOOP("Texts", "Отразить по вертикали")};

// The names of the steps of the history, as an undo view or an Edit menu would list them; a glyph
// operation's step takes the operation's menu name.
inline constexpr InterfaceText PaintingStep{QT_TRANSLATE_NOOP("Texts", "Рисование")};
inline constexpr InterfaceText WidthStep{QT_TRANSLATE_NOOP("Texts", "Ширина")};
inline constexpr InterfaceText HeightStep{QT_TRANSLATE_NOOP("Texts", "Высота")};
inline constexpr InterfaceText PasteStep{QT_TRANSLATE_NOOP("Texts", "Вставка")};
inline constexpr InterfaceText ImportStep{QT_TRANSLATE_NOOP("Texts", "Импорт шрифта")};

// The import from another font.
inline constexpr InterfaceText ImportAction{QT_TRANSLATE_NOOP("Texts", "Импорт…")};
inline constexpr InterfaceText ImportTitle{QT_TRANSLATE_NOOP("Texts", "Импорт из шрифта")};
inline constexpr InterfaceText ImportStarted{QT_TRANSLATE_NOOP("Texts", "Импорт шрифта...")};
inline constexpr InterfaceText ImportFinished{QT_TRANSLATE_NOOP("Texts", "Импорт шрифта завершён.")};
inline constexpr InterfaceText ImportSourceCaption{QT_TRANSLATE_NOOP("Texts", "Источник")};
inline constexpr InterfaceText ImportFromFile{QT_TRANSLATE_NOOP("Texts", "Файл шрифта:")};
inline constexpr InterfaceText ImportFromInstalled{QT_TRANSLATE_NOOP("Texts", "Установленный шрифт:")};
inline constexpr InterfaceText ImportNoFile{QT_TRANSLATE_NOOP("Texts", "не выбран")};
inline constexpr InterfaceText ImportChooseInstalled{QT_TRANSLATE_NOOP("Texts", "выберите шрифт")};
inline constexpr InterfaceText ImportChoose{QT_TRANSLATE_NOOP("Texts", "Выбрать…")};
//: %1: the file the import reads.
inline constexpr InterfaceText ImportFileInUse{QT_TRANSLATE_NOOP("Texts", "Файл: %1")};
inline constexpr InterfaceText ImportPixelSize{QT_TRANSLATE_NOOP("Texts", "Размер, пикселей:")};
inline constexpr InterfaceText ImportHeight{QT_TRANSLATE_NOOP("Texts", "Высота, строк:")};
inline constexpr InterfaceText ImportSourceHeight{QT_TRANSLATE_NOOP("Texts", "как в шрифте")};
inline constexpr InterfaceText ImportBaseline{QT_TRANSLATE_NOOP("Texts", "Базовая линия под строкой:")};
inline constexpr InterfaceText ImportFitSize{QT_TRANSLATE_NOOP("Texts", "Подобрать размер")};
inline constexpr InterfaceText ImportFitting{QT_TRANSLATE_NOOP("Texts", "Размер подбирается…")};
//: %1: why no size fits, as the import says it.
inline constexpr InterfaceText ImportFitFailed{QT_TRANSLATE_NOOP("Texts", "Размер не подобран: %1")};
inline constexpr InterfaceText ImportMap{QT_TRANSLATE_NOOP("Texts", "Таблица символов:")};
inline constexpr InterfaceText ImportNoMap{QT_TRANSLATE_NOOP("Texts", "нет")};
inline constexpr InterfaceText ImportRemoveMap{QT_TRANSLATE_NOOP("Texts", "Убрать")};
inline constexpr InterfaceText ImportGlyphs{QT_TRANSLATE_NOOP("Texts", "Символы:")};
inline constexpr InterfaceText ImportAllGlyphs{QT_TRANSLATE_NOOP("Texts", "все")};
//: %1: the glyph's line, as the list shows it.
inline constexpr InterfaceText ImportSelectedGlyph{QT_TRANSLATE_NOOP("Texts", "только выбранный: %1")};
inline constexpr InterfaceText ImportCrop{QT_TRANSLATE_NOOP("Texts", "Обрезать то, что не помещается в ячейку")};
inline constexpr InterfaceText ImportPreviewCaption{QT_TRANSLATE_NOOP("Texts", "Шрифт после импорта:")};
inline constexpr InterfaceText ImportNotesCaption{QT_TRANSLATE_NOOP("Texts", "Замечания:")};
inline constexpr InterfaceText ImportFontFilter{QT_TRANSLATE_NOOP(
    "Texts", "Шрифты BDF, PCF, TrueType, OpenType, Windows (*.bdf *.pcf *.pcf.gz *.ttf *.otf *.ttc *.otc *.fon *.fnt)")};
inline constexpr InterfaceText ImportMapFilter{QT_TRANSLATE_NOOP("Texts", "Таблицы символов (*.txt *.map)")};
inline constexpr InterfaceText AllFilesFilter{QT_TRANSLATE_NOOP("Texts", "Все файлы (*)")};
inline constexpr InterfaceText ImportNoSource{QT_TRANSLATE_NOOP("Texts", "Выберите файл шрифта или установленный шрифт.")};
//: %1: the file.
inline constexpr InterfaceText ImportUnreadable{QT_TRANSLATE_NOOP("Texts", "Файл не читается: %1")};
//: %1: the limit in MiB, %2: the file.
inline constexpr InterfaceText ImportTooLarge{QT_TRANSLATE_NOOP("Texts", "Файл больше %1 МБ: %2")};
//: %1: the file, %2: what is wrong with it, as the import says it.
inline constexpr InterfaceText ImportBrokenSource{QT_TRANSLATE_NOOP("Texts", "Шрифт не импортируется: %1: %2")};
inline constexpr InterfaceText ImportComputing{QT_TRANSLATE_NOOP("Texts", "Импорт просчитывается…")};
inline constexpr InterfaceText ImportMapUnreadable{QT_TRANSLATE_NOOP("Texts", "Таблица символов не читается: %1")};
//: %1: the file, %2: the line and what is wrong with it.
inline constexpr InterfaceText ImportMapError{QT_TRANSLATE_NOOP("Texts", "Ошибка в таблице символов %1: %2")};
//: %1: how many glyphs.
inline constexpr InterfaceText ImportRefused{QT_TRANSLATE_NOOP("Texts", "Символов, которые не помещаются в ячейку: %1. Без обрезки импорт невозможен.")};
inline constexpr InterfaceText OkAnswer{QT_TRANSLATE_NOOP("Texts", "OK")};

// The font's character map: which letter each slot stands for.
inline constexpr InterfaceText CharacterMapAction{QT_TRANSLATE_NOOP("Texts", "Таблица символов…")};
inline constexpr InterfaceText CharacterMapTitle{QT_TRANSLATE_NOOP("Texts", "Таблица символов")};
inline constexpr InterfaceText NoCharacterMap{QT_TRANSLATE_NOOP("Texts", "Без таблицы")};
//: %1: the map file that was remembered for the font.
inline constexpr InterfaceText CharacterMapDropped{QT_TRANSLATE_NOOP("Texts", "Таблица символов не читается и забыта: %1")};

//: %1: the file's name.
inline constexpr InterfaceText ReplaceQuestion{QT_TRANSLATE_NOOP("Texts", "Файл %1 уже существует. Заменить?")};
inline constexpr InterfaceText YesAnswer{QT_TRANSLATE_NOOP("Texts", "Да")};
inline constexpr InterfaceText NoAnswer{QT_TRANSLATE_NOOP("Texts", "Нет")};

inline constexpr InterfaceText UnsavedQuestion{QT_TRANSLATE_NOOP("Texts", "Шрифт изменён. Сохранить изменения?")};
inline constexpr InterfaceText SaveAnswer{QT_TRANSLATE_NOOP("Texts", "Сохранить")};
inline constexpr InterfaceText DiscardAnswer{QT_TRANSLATE_NOOP("Texts", "Не сохранять")};
inline constexpr InterfaceText CancelAnswer{QT_TRANSLATE_NOOP("Texts", "Отмена")};

// The recovery copies of unsaved changes.
//: %1: the font's file name, %2: when the copy was made.
inline constexpr InterfaceText RecoveryQuestion{
    QT_TRANSLATE_NOOP("Texts", "Восстановить несохранённые изменения шрифта %1 (%2)?")};
//: The time in the question, as a desktop of the language shows a date and time (QDateTime's format).
inline constexpr InterfaceText RecoveryTimeFormat{QT_TRANSLATE_NOOP("Texts", "dd.MM.yyyy HH:mm")};
// The name in the question of a font that has no file yet (a new or an imported one).
inline constexpr InterfaceText UntitledFont{QT_TRANSLATE_NOOP("Texts", "без имени")};
inline constexpr InterfaceText RestoreAnswer{QT_TRANSLATE_NOOP("Texts", "Восстановить")};
inline constexpr InterfaceText DeleteAnswer{QT_TRANSLATE_NOOP("Texts", "Удалить")};
inline constexpr InterfaceText LaterAnswer{QT_TRANSLATE_NOOP("Texts", "Позже")};
//: %1: the font's file name.
inline constexpr InterfaceText RecoveryRestored{
    QT_TRANSLATE_NOOP("Texts", "Восстановлены несохранённые изменения шрифта %1.")};
//: %1: the copy's file.
inline constexpr InterfaceText RecoveryUnreadable{
    QT_TRANSLATE_NOOP("Texts", "Копия для восстановления не читается и оставлена на месте: %1")};
//: %1: the copy's file.
inline constexpr InterfaceText RecoveryCopyKept{QT_TRANSLATE_NOOP("Texts", "Копия для восстановления оставлена на месте: %1")};
//: %1: the folder of the copies.
inline constexpr InterfaceText RecoveryWriteFailed{
    QT_TRANSLATE_NOOP("Texts", "Не удалось записать копию для восстановления в папку %1.")};

// The overview of the whole font and the operations that came with it.
inline constexpr InterfaceText OverviewTitle{QT_TRANSLATE_NOOP("Texts", "Обзор шрифта")};
inline constexpr InterfaceText OverviewOrderLabel{QT_TRANSLATE_NOOP("Texts", "Упорядочить:")};
inline constexpr InterfaceText OverviewOrderByCodes{QT_TRANSLATE_NOOP("Texts", "по кодам")};
inline constexpr InterfaceText OverviewOrderByMap{QT_TRANSLATE_NOOP("Texts", "по таблице символов")};
inline constexpr InterfaceText AutoWidthGlyph{QT_TRANSLATE_NOOP("Texts", "Автоширина")};
inline constexpr InterfaceText AutoWidthGapMenu{QT_TRANSLATE_NOOP("Texts", "Автоширина с зазором")};
//: %1: the gap in pixels.
inline constexpr InterfaceText AutoWidthGap{QT_TRANSLATE_NOOP("Texts", "зазор %1")};
inline constexpr InterfaceText SetGlyphWidth{QT_TRANSLATE_NOOP("Texts", "Ширина…")};
inline constexpr InterfaceText WidthDialogLabel{QT_TRANSLATE_NOOP("Texts", "Ширина символа (0–255):")};
inline constexpr InterfaceText BoldGlyph{QT_TRANSLATE_NOOP("Texts", "Жирный")};
inline constexpr InterfaceText AlignLeftGlyph{QT_TRANSLATE_NOOP("Texts", "Выровнять влево")};
inline constexpr InterfaceText AlignLeftMenu{QT_TRANSLATE_NOOP("Texts", "Выровнять влево с отступом")};
//: %1: the column the first lit column goes to.
inline constexpr InterfaceText AlignLeftColumn{QT_TRANSLATE_NOOP("Texts", "отступ %1")};
//: %1: the glyph's line, as the list shows it.
inline constexpr InterfaceText AlignLeftRefused{
    QT_TRANSLATE_NOOP("Texts", "Выровнять влево: %1 оставлен как был, пиксель вышел бы за столбец 15.")};
inline constexpr InterfaceText MonospaceGlyphs{QT_TRANSLATE_NOOP("Texts", "Ширина по самому широкому")};
//: %1: the glyph's line, as the list shows it.
inline constexpr InterfaceText BoldRefused{QT_TRANSLATE_NOOP("Texts", "Жирный: %1 оставлен как был, пиксель в столбце 15 вышел бы за край.")};
inline constexpr InterfaceText DragCopyStep{QT_TRANSLATE_NOOP("Texts", "Копирование символа")};
inline constexpr InterfaceText DragSwapStep{QT_TRANSLATE_NOOP("Texts", "Обмен символов")};
//: %1: how many glyphs were copied, %2: how many are selected.
inline constexpr InterfaceText PasteCountMismatch{
    QT_TRANSLATE_NOOP("Texts", "Вставка: скопировано символов %1, выбрано %2. Вставляется один символ на каждый выбранный или столько же, сколько выбрано.")};

// The menus of the windows and the commands every window shares.
inline constexpr InterfaceText FileMenu{QT_TRANSLATE_NOOP("Texts", "&Файл")};
inline constexpr InterfaceText EditMenu{QT_TRANSLATE_NOOP("Texts", "&Правка")};
inline constexpr InterfaceText GlyphMenu{QT_TRANSLATE_NOOP("Texts", "&Глиф")};
inline constexpr InterfaceText WindowsMenu{QT_TRANSLATE_NOOP("Texts", "&Окна")};
inline constexpr InterfaceText HelpMenu{QT_TRANSLATE_NOOP("Texts", "&Справка")};
inline constexpr InterfaceText OpenAction{QT_TRANSLATE_NOOP("Texts", "Загрузить…")};
inline constexpr InterfaceText SaveAction{QT_TRANSLATE_NOOP("Texts", "Сохранить")};
inline constexpr InterfaceText SaveAsAction{QT_TRANSLATE_NOOP("Texts", "Сохранить как…")};
inline constexpr InterfaceText RecentFontsMenu{QT_TRANSLATE_NOOP("Texts", "Недавние шрифты")};
inline constexpr InterfaceText ClearRecentFonts{QT_TRANSLATE_NOOP("Texts", "Очистить список")};
inline constexpr InterfaceText NoRecentFonts{QT_TRANSLATE_NOOP("Texts", "(пусто)")};
//: %1: the entry's number, %2: the font's file.
inline constexpr InterfaceText RecentFont{QT_TRANSLATE_NOOP("Texts", "&%1 %2")};
//: %1: the entry's number, %2: the font's file, which is no longer there.
inline constexpr InterfaceText RecentFontGone{QT_TRANSLATE_NOOP("Texts", "&%1 %2 (файла нет)")};
inline constexpr InterfaceText CloseWindowAction{QT_TRANSLATE_NOOP("Texts", "Закрыть окно")};
inline constexpr InterfaceText QuitAction{QT_TRANSLATE_NOOP("Texts", "Выход")};
inline constexpr InterfaceText SelectAllAction{QT_TRANSLATE_NOOP("Texts", "Выделить всё")};
inline constexpr InterfaceText MainWindowAction{QT_TRANSLATE_NOOP("Texts", "Главное окно")};
inline constexpr InterfaceText KeysAction{QT_TRANSLATE_NOOP("Texts", "Клавиши")};
inline constexpr InterfaceText KeysTitle{QT_TRANSLATE_NOOP("Texts", "Клавиши")};
inline constexpr InterfaceText AboutAction{QT_TRANSLATE_NOOP("Texts", "О программе")};
// What a screen reader names the windows' parts by.
inline constexpr InterfaceText LogName{QT_TRANSLATE_NOOP("Texts", "Журнал сообщений")};
inline constexpr InterfaceText GlyphListName{QT_TRANSLATE_NOOP("Texts", "Символы")};
inline constexpr InterfaceText GlyphWidthName{QT_TRANSLATE_NOOP("Texts", "Ширина символа")};
inline constexpr InterfaceText FontHeightName{QT_TRANSLATE_NOOP("Texts", "Высота шрифта")};
inline constexpr InterfaceText GlyphPixelsName{QT_TRANSLATE_NOOP("Texts", "Пиксели символа")};
inline constexpr InterfaceText GlyphPictureName{QT_TRANSLATE_NOOP("Texts", "Изображение символа")};
inline constexpr InterfaceText OverviewGridName{QT_TRANSLATE_NOOP("Texts", "Обзор шрифта")};
inline constexpr InterfaceText OverviewScaleName{QT_TRANSLATE_NOOP("Texts", "Масштаб обзора")};
inline constexpr InterfaceText OverviewOrderName{QT_TRANSLATE_NOOP("Texts", "Порядок обзора")};
inline constexpr InterfaceText CanvasName{QT_TRANSLATE_NOOP("Texts", "Холст символа")};
inline constexpr InterfaceText PreviewTextName{QT_TRANSLATE_NOOP("Texts", "Текст для просмотра")};
inline constexpr InterfaceText PreviewScaleName{QT_TRANSLATE_NOOP("Texts", "Масштаб просмотра")};
inline constexpr InterfaceText SpaceWidthName{QT_TRANSLATE_NOOP("Texts", "Ширина пробела")};
inline constexpr InterfaceText PreviewViewName{QT_TRANSLATE_NOOP("Texts", "Просмотр текста")};
inline constexpr InterfaceText ImportedGlyphsName{QT_TRANSLATE_NOOP("Texts", "Импортированные символы")};

// The interface's language. Each language is named in its own words, whatever the interface speaks.
inline constexpr InterfaceText LanguageMenu{QT_TRANSLATE_NOOP("Texts", "Язык интерфейса")};
inline const QString RussianLanguage = QStringLiteral("Русский");
inline const QString EnglishLanguage = QStringLiteral("English");
inline constexpr InterfaceText SystemLanguage{QT_TRANSLATE_NOOP("Texts", "Как в системе")};
inline constexpr InterfaceText LanguageChosen{
    QT_TRANSLATE_NOOP("Texts", "Выбранный язык интерфейса будет применён при следующем запуске редактора.")};

//: %1: the program's version.
inline constexpr InterfaceText AboutText{QT_TRANSLATE_NOOP(
    "Texts", "<p><b>Dravik - Font Editor</b> %1</p>"
             "<p>Редактор растровых шрифтов игры (*.DAT): 94 символа с кодами от 33 до 126, "
             "каждый 16 x 16 пикселей со своей шириной.</p>")};

} // namespace Texts
