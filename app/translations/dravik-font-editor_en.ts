<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>Texts</name>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Матрица:</source>
        <translation>Matrix:</translation>
    </message>
    <message>
        <source>Dravik font files (*.DAT)</source>
        <translation>Dravik font files (*.DAT)</translation>
    </message>
    <message>
        <source>Просмотр текста</source>
        <translation>Text preview</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Пробел:</source>
        <translation>Space:</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog! 0123456789</source>
        <translation>The quick brown fox jumps over the lazy dog! 0123456789</translation>
    </message>
    <message>
        <source>Холст</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>Карандаш</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Заливка</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Выделение</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Перемещение выделения</source>
        <translation>Moving the selection</translation>
    </message>
    <message>
        <source>Очистка выделения</source>
        <translation>Clearing the selection</translation>
    </message>
    <message>
        <source>Загрузка шрифта...</source>
        <translation>Loading the font...</translation>
    </message>
    <message>
        <source>Загрузка шрифта завершена.</source>
        <translation>The font is loaded.</translation>
    </message>
    <message>
        <source>Ошибка открытия файла шрифта!</source>
        <translation>The font file cannot be opened!</translation>
    </message>
    <message>
        <source>Ошибка чтения файла шрифта: файл обрезан (%1 байт вместо %2).</source>
        <extracomment>%1: bytes in the file, %2: bytes its height byte asks for.</extracomment>
        <translation>The font file cannot be read: the file is cut short (%1 bytes instead of %2).</translation>
    </message>
    <message>
        <source>Ошибка чтения файла шрифта: высота %1 больше 16.</source>
        <extracomment>%1: the height byte.</extracomment>
        <translation>The font file cannot be read: its height %1 is more than 16.</translation>
    </message>
    <message>
        <source>Ошибка чтения файла шрифта: файл больше 16 МБ.</source>
        <translation>The font file cannot be read: the file is larger than 16 MB.</translation>
    </message>
    <message>
        <source>Символ №%1 &apos;%2&apos;</source>
        <extracomment>A glyph&apos;s line in the glyph list, &quot;Символ №65 &apos;A&apos;&quot;. %1: its code, %2: its character.</extracomment>
        <translation>Glyph #%1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Сохранение шрифта...</source>
        <translation>Saving the font...</translation>
    </message>
    <message>
        <source>Сохранение шрифта завершено.</source>
        <translation>The font is saved.</translation>
    </message>
    <message>
        <source>Ошибка сохранения файла шрифта!</source>
        <translation>The font file cannot be saved!</translation>
    </message>
    <message>
        <source>Не хватило памяти.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>Файл %1 был оставлен недописанным прерванным сохранением; его прежнее содержимое восстановлено.</source>
        <extracomment>%1: the font file that a save in place left half written when it was interrupted (the program killed, the power cut); a load or save found it so and put its old content back first.</extracomment>
        <translation>The file %1 had been left half written by an interrupted save; its old content is restored.</translation>
    </message>
    <message>
        <source>Настройки не сохранены: %1 не является обычным файлом.</source>
        <extracomment>%1: the settings file; each is logged once a run, and the settings stay as they were.</extracomment>
        <translation>The settings are not saved: %1 is not a regular file.</translation>
    </message>
    <message>
        <source>Настройки не сохранены: файл %1 занят другой программой.</source>
        <translation>The settings are not saved: the file %1 is in use by another program.</translation>
    </message>
    <message>
        <source>Настройки не сохранены: не удалось записать %1.</source>
        <translation>The settings are not saved: %1 could not be written.</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: undo or redo, %2: the name of the step it takes: &quot;Отменить: Рисование&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Инвертировать</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Сдвинуть вверх</source>
        <translation>Shift up</translation>
    </message>
    <message>
        <source>Сдвинуть вниз</source>
        <translation>Shift down</translation>
    </message>
    <message>
        <source>Сдвинуть влево</source>
        <translation>Shift left</translation>
    </message>
    <message>
        <source>Сдвинуть вправо</source>
        <translation>Shift right</translation>
    </message>
    <message>
        <source>Отразить по горизонтали</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>Отразить по вертикали</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>Рисование</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Вставка</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Импорт шрифта</source>
        <translation>Font import</translation>
    </message>
    <message>
        <source>Импорт…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Импорт из шрифта</source>
        <translation>Import from a font</translation>
    </message>
    <message>
        <source>Импорт шрифта...</source>
        <translation>Importing the font...</translation>
    </message>
    <message>
        <source>Импорт шрифта завершён.</source>
        <translation>The font is imported.</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Файл шрифта:</source>
        <translation>Font file:</translation>
    </message>
    <message>
        <source>Установленный шрифт:</source>
        <translation>Installed font:</translation>
    </message>
    <message>
        <source>не выбран</source>
        <translation>none chosen</translation>
    </message>
    <message>
        <source>выберите шрифт</source>
        <translation>choose a font</translation>
    </message>
    <message>
        <source>Выбрать…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <extracomment>%1: the file the import reads.</extracomment>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Размер, пикселей:</source>
        <translation>Size, pixels:</translation>
    </message>
    <message>
        <source>Высота, строк:</source>
        <translation>Height, rows:</translation>
    </message>
    <message>
        <source>как в шрифте</source>
        <translation>as in the font</translation>
    </message>
    <message>
        <source>Таблица символов:</source>
        <translation>Character map:</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Символы:</source>
        <translation>Glyphs:</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>только выбранный: %1</source>
        <extracomment>%1: the glyph&apos;s line, as the list shows it.</extracomment>
        <translation>only the selected one: %1</translation>
    </message>
    <message>
        <source>Обрезать то, что не помещается в ячейку</source>
        <translation>Crop what does not fit the cell</translation>
    </message>
    <message>
        <source>Шрифт после импорта:</source>
        <translation>The font after the import:</translation>
    </message>
    <message>
        <source>Замечания:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Таблицы символов (*.txt *.map)</source>
        <translation>Character maps (*.txt *.map)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Выберите файл шрифта или установленный шрифт.</source>
        <translation>Choose a font file or an installed font.</translation>
    </message>
    <message>
        <source>Файл не читается: %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>Файл больше %1 МБ: %2</source>
        <extracomment>%1: the limit in MiB, %2: the file.</extracomment>
        <translation>The file is larger than %1 MB: %2</translation>
    </message>
    <message>
        <source>Шрифт не импортируется: %1: %2</source>
        <extracomment>%1: the file, %2: what is wrong with it, as the import says it.</extracomment>
        <translation>The font cannot be imported: %1: %2</translation>
    </message>
    <message>
        <source>Импорт просчитывается…</source>
        <translation>Working out the import…</translation>
    </message>
    <message>
        <source>Таблица символов не читается: %1</source>
        <translation>The character map cannot be read: %1</translation>
    </message>
    <message>
        <source>Ошибка в таблице символов %1: %2</source>
        <extracomment>%1: the file, %2: the line and what is wrong with it.</extracomment>
        <translation>An error in the character map %1: %2</translation>
    </message>
    <message>
        <source>Символов, которые не помещаются в ячейку: %1. Без обрезки импорт невозможен.</source>
        <extracomment>%1: how many glyphs.</extracomment>
        <translation>Glyphs that do not fit the cell: %1. The import cannot be done without cropping.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Таблица символов…</source>
        <translation>Character map…</translation>
    </message>
    <message>
        <source>Таблица символов</source>
        <translation>Character map</translation>
    </message>
    <message>
        <source>Без таблицы</source>
        <translation>No map</translation>
    </message>
    <message>
        <source>Таблица символов не читается и забыта: %1</source>
        <extracomment>%1: the map file that was remembered for the font.</extracomment>
        <translation>The character map cannot be read and is forgotten: %1</translation>
    </message>
    <message>
        <source>Файл %1 уже существует. Заменить?</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Шрифт изменён. Сохранить изменения?</source>
        <translation>The font has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Обзор шрифта</source>
        <translation>Font overview</translation>
    </message>
    <message>
        <source>Автоширина</source>
        <translation>Auto width</translation>
    </message>
    <message>
        <source>Автоширина с зазором</source>
        <translation>Auto width with a gap</translation>
    </message>
    <message>
        <source>зазор %1</source>
        <extracomment>%1: the gap in pixels.</extracomment>
        <translation>gap %1</translation>
    </message>
    <message>
        <source>Ширина…</source>
        <translation>Width…</translation>
    </message>
    <message>
        <source>Ширина символа (0–255):</source>
        <translation>Glyph width (0–255):</translation>
    </message>
    <message>
        <source>Жирный</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Жирный: %1 оставлен как был, пиксель в столбце 15 вышел бы за край.</source>
        <extracomment>%1: the glyph&apos;s line, as the list shows it.</extracomment>
        <translation>Bold: %1 is left as it was, a pixel in column 15 would go over the edge.</translation>
    </message>
    <message>
        <source>Копирование символа</source>
        <translation>Copying a glyph</translation>
    </message>
    <message>
        <source>Обмен символов</source>
        <translation>Exchanging glyphs</translation>
    </message>
    <message>
        <source>Вставка: скопировано символов %1, выбрано %2. Вставляется один символ на каждый выбранный или столько же, сколько выбрано.</source>
        <extracomment>%1: how many glyphs were copied, %2: how many are selected.</extracomment>
        <translation>Paste: %1 glyphs copied, %2 selected. One glyph is pasted onto every selected one, or as many as are selected.</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Глиф</source>
        <translation>&amp;Glyph</translation>
    </message>
    <message>
        <source>&amp;Окна</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Загрузить…</source>
        <translation>Load…</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Недавние шрифты</source>
        <translation>Recent fonts</translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation>Clear the list</translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <extracomment>%1: the entry&apos;s number, %2: the font&apos;s file.</extracomment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (файла нет)</source>
        <extracomment>%1: the entry&apos;s number, %2: the font&apos;s file, which is no longer there.</extracomment>
        <translation>&amp;%1 %2 (the file is gone)</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Главное окно</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Dravik - Font Editor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Редактор растровых шрифтов игры (*.DAT): 94 символа с кодами от 33 до 126, каждый 16 x 16 пикселей со своей шириной.&lt;/p&gt;</source>
        <extracomment>%1: the program&apos;s version.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Dravik - Font Editor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the game&apos;s bitmap fonts (*.DAT): 94 glyphs with the codes 33 to 126, each 16 x 16 pixels with a width of its own.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Журнал сообщений</source>
        <translation>Message log</translation>
    </message>
    <message>
        <source>Символы</source>
        <translation>Glyphs</translation>
    </message>
    <message>
        <source>Ширина символа</source>
        <translation>Glyph width</translation>
    </message>
    <message>
        <source>Высота шрифта</source>
        <translation>Font height</translation>
    </message>
    <message>
        <source>Пиксели символа</source>
        <translation>Glyph pixels</translation>
    </message>
    <message>
        <source>Изображение символа</source>
        <translation>Glyph picture</translation>
    </message>
    <message>
        <source>Масштаб обзора</source>
        <translation>Overview scale</translation>
    </message>
    <message>
        <source>Холст символа</source>
        <translation>Glyph canvas</translation>
    </message>
    <message>
        <source>Текст для просмотра</source>
        <translation>Preview text</translation>
    </message>
    <message>
        <source>Масштаб просмотра</source>
        <translation>Preview scale</translation>
    </message>
    <message>
        <source>Ширина пробела</source>
        <translation>Space width</translation>
    </message>
    <message>
        <source>Импортированные символы</source>
        <translation>Imported glyphs</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As the system&apos;s</translation>
    </message>
    <message>
        <source>Выбранный язык интерфейса будет применён при следующем запуске редактора.</source>
        <translation>The interface language chosen applies from the next start of the editor.</translation>
    </message>
    <message>
        <source>Образец…</source>
        <translation>Sample…</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Перенести образец</source>
        <translation>Transfer the sample</translation>
    </message>
    <message>
        <source>Без образца</source>
        <translation>No sample</translation>
    </message>
    <message>
        <source>Образец не читается: %1: %2</source>
        <extracomment>%1: the sample&apos;s file, %2: why it cannot be read, as the import says it.</extracomment>
        <translation>The sample cannot be read: %1: %2</translation>
    </message>
    <message>
        <source>Базовая линия под строкой:</source>
        <translation>Baseline below the row:</translation>
    </message>
    <message>
        <source>Подобрать размер</source>
        <translation>Fit the size</translation>
    </message>
    <message>
        <source>Размер подбирается…</source>
        <translation>Fitting the size…</translation>
    </message>
    <message>
        <source>Размер не подобран: %1</source>
        <extracomment>%1: why no size fits, as the import says it.</extracomment>
        <translation>No size fits: %1</translation>
    </message>
    <message>
        <source>Шрифты BDF, PCF, TrueType, OpenType, Windows (*.bdf *.pcf *.pcf.gz *.ttf *.otf *.ttc *.otc *.fon *.fnt)</source>
        <translation>BDF, PCF, TrueType, OpenType, Windows fonts (*.bdf *.pcf *.pcf.gz *.ttf *.otf *.ttc *.otc *.fon *.fnt)</translation>
    </message>
    <message>
        <source>Упорядочить:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>по кодам</source>
        <translation>by codes</translation>
    </message>
    <message>
        <source>по таблице символов</source>
        <translation>by the character map</translation>
    </message>
    <message>
        <source>Выровнять влево</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Выровнять влево с отступом</source>
        <translation>Align left with an indent</translation>
    </message>
    <message>
        <source>отступ %1</source>
        <extracomment>%1: the column the first lit column goes to.</extracomment>
        <translation>indent %1</translation>
    </message>
    <message>
        <source>Выровнять влево: %1 оставлен как был, пиксель вышел бы за столбец 15.</source>
        <extracomment>%1: the glyph&apos;s line, as the list shows it.</extracomment>
        <translation>Align left: %1 is left as it was, a pixel would go past column 15.</translation>
    </message>
    <message>
        <source>Ширина по самому широкому</source>
        <translation>Width of the widest</translation>
    </message>
    <message>
        <source>Порядок обзора</source>
        <translation>Overview order</translation>
    </message>
    <message>
        <source>Восстановить несохранённые изменения шрифта %1 (%2)?</source>
        <extracomment>%1: the font&apos;s file name, %2: when the copy was made.</extracomment>
        <translation>Restore the unsaved changes of the font %1 (%2)?</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>The time in the question, as a desktop of the language shows a date and time (QDateTime&apos;s format).</extracomment>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Восстановлены несохранённые изменения шрифта %1.</source>
        <extracomment>%1: the font&apos;s file name.</extracomment>
        <translation>The unsaved changes of the font %1 are restored.</translation>
    </message>
    <message>
        <source>Копия для восстановления не читается и оставлена на месте: %1</source>
        <extracomment>%1: the copy&apos;s file.</extracomment>
        <translation>The recovery copy cannot be read and is left where it is: %1</translation>
    </message>
    <message>
        <source>Копия для восстановления оставлена на месте: %1</source>
        <extracomment>%1: the copy&apos;s file.</extracomment>
        <translation>The recovery copy is left where it is: %1</translation>
    </message>
    <message>
        <source>Не удалось записать копию для восстановления в папку %1.</source>
        <extracomment>%1: the folder of the copies.</extracomment>
        <translation>The recovery copy could not be written to the folder %1.</translation>
    </message>
</context>
</TS>
