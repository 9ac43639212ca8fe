<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>Texts</name>
    <message>
        <source>Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Матрица:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravik font files (*.DAT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Просмотр текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пробел:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog! 0123456789</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Холст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карандаш</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заливка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перемещение выделения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистка выделения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка шрифта...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка шрифта завершена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка открытия файла шрифта!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка чтения файла шрифта: файл обрезан (%1 байт вместо %2).</source>
        <extracomment>%1: bytes in the file, %2: bytes its height byte asks for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка чтения файла шрифта: высота %1 больше 16.</source>
        <extracomment>%1: the height byte.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка чтения файла шрифта: файл больше 16 МБ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символ №%1 &apos;%2&apos;</source>
        <extracomment>A glyph&apos;s line in the glyph list, &quot;Символ №65 &apos;A&apos;&quot;. %1: its code, %2: its character.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение шрифта...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение шрифта завершено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сохранения файла шрифта!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не хватило памяти.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 был оставлен недописанным прерванным сохранением; его прежнее содержимое восстановлено.</source>
        <extracomment>%1: the font file that a save in place left half written when it was interrupted (the program killed, the power cut); a load or save found it so and put its old content back first.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки не сохранены: %1 не является обычным файлом.</source>
        <extracomment>%1: the settings file; each is logged once a run, and the settings stay as they were.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки не сохранены: файл %1 занят другой программой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки не сохранены: не удалось записать %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: undo or redo, %2: the name of the step it takes: &quot;Отменить: Рисование&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инвертировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвинуть вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвинуть вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвинуть влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвинуть вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отразить по горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отразить по вертикали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт из шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт шрифта...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт шрифта завершён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл шрифта:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установленный шрифт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не выбран</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выберите шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <extracomment>%1: the file the import reads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер, пикселей:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота, строк:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>как в шрифте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица символов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>все</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>только выбранный: %1</source>
        <extracomment>%1: the glyph&apos;s line, as the list shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обрезать то, что не помещается в ячейку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт после импорта:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замечания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблицы символов (*.txt *.map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите файл шрифта или установленный шрифт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не читается: %1</source>
        <extracomment>%1: the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл больше %1 МБ: %2</source>
        <extracomment>%1: the limit in MiB, %2: the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт не импортируется: %1: %2</source>
        <extracomment>%1: the file, %2: what is wrong with it, as the import says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт просчитывается…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица символов не читается: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в таблице символов %1: %2</source>
        <extracomment>%1: the file, %2: the line and what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символов, которые не помещаются в ячейку: %1. Без обрезки импорт невозможен.</source>
        <extracomment>%1: how many glyphs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица символов…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица символов не читается и забыта: %1</source>
        <extracomment>%1: the map file that was remembered for the font.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 уже существует. Заменить?</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт изменён. Сохранить изменения?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обзор шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоширина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоширина с зазором</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>зазор %1</source>
        <extracomment>%1: the gap in pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина символа (0–255):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жирный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жирный: %1 оставлен как был, пиксель в столбце 15 вышел бы за край.</source>
        <extracomment>%1: the glyph&apos;s line, as the list shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копирование символа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обмен символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставка: скопировано символов %1, выбрано %2. Вставляется один символ на каждый выбранный или столько же, сколько выбрано.</source>
        <extracomment>%1: how many glyphs were copied, %2: how many are selected.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Глиф</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недавние шрифты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <extracomment>%1: the entry&apos;s number, %2: the font&apos;s file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2 (файла нет)</source>
        <extracomment>%1: the entry&apos;s number, %2: the font&apos;s file, which is no longer there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Главное окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Dravik - Font Editor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Редактор растровых шрифтов игры (*.DAT): 94 символа с кодами от 33 до 126, каждый 16 x 16 пикселей со своей шириной.&lt;/p&gt;</source>
        <extracomment>%1: the program&apos;s version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журнал сообщений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина символа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пиксели символа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображение символа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб обзора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Холст символа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст для просмотра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб просмотра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина пробела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импортированные символы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбранный язык интерфейса будет применён при следующем запуске редактора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образец…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перенести образец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без образца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образец не читается: %1: %2</source>
        <extracomment>%1: the sample&apos;s file, %2: why it cannot be read, as the import says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Базовая линия под строкой:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подобрать размер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер подбирается…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер не подобран: %1</source>
        <extracomment>%1: why no size fits, as the import says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифты BDF, PCF, TrueType, OpenType, Windows (*.bdf *.pcf *.pcf.gz *.ttf *.otf *.ttc *.otc *.fon *.fnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Упорядочить:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по кодам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по таблице символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выровнять влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выровнять влево с отступом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отступ %1</source>
        <extracomment>%1: the column the first lit column goes to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выровнять влево: %1 оставлен как был, пиксель вышел бы за столбец 15.</source>
        <extracomment>%1: the glyph&apos;s line, as the list shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина по самому широкому</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порядок обзора</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
