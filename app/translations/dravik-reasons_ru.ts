<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Reason</name>
    <message>
        <source>out of memory</source>
        <translation>не хватило памяти</translation>
    </message>
    <message>
        <source>%1 is an empty code point</source>
        <translation>%1 — пустой номер символа</translation>
    </message>
    <message>
        <source>%1 is not a character&apos;s U+ number</source>
        <translation>%1 — не номер символа вида U+</translation>
    </message>
    <message>
        <source>the character is not valid UTF-8</source>
        <translation>символ записан не в правильной кодировке UTF-8</translation>
    </message>
    <message>
        <source>%1 is more than one character</source>
        <translation>%1 — больше одного символа</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>the pangram is not valid UTF-8</source>
        <translation>панграмма записана не в правильной кодировке UTF-8</translation>
    </message>
    <message>
        <source>expected &quot;CODE CHAR&quot; or &quot;CODE U+XXXX&quot;</source>
        <translation>ожидалось «КОД СИМВОЛ» или «КОД U+XXXX»</translation>
    </message>
    <message>
        <source>%1 is not a code from 33 to 126</source>
        <translation>%1 — не код от 33 до 126</translation>
    </message>
    <message>
        <source>code %1 is given twice, on lines %2 and %3</source>
        <translation>код %1 задан дважды, в строках %2 и %3</translation>
    </message>
    <message>
        <source>code page %1 cannot be converted here: %2</source>
        <translation>кодовую страницу %1 здесь не перевести: %2</translation>
    </message>
    <message>
        <source>code page %1 cannot be converted here: Windows does not have it</source>
        <translation>кодовую страницу %1 здесь не перевести: в Windows её нет</translation>
    </message>
    <message>
        <source>a BDF font</source>
        <translation>шрифт BDF</translation>
    </message>
    <message>
        <source>a PCF font</source>
        <translation>шрифт PCF</translation>
    </message>
    <message>
        <source>a gzip-compressed file</source>
        <translation>файл, сжатый gzip</translation>
    </message>
    <message>
        <source>a TrueType or OpenType font</source>
        <translation>шрифт TrueType или OpenType</translation>
    </message>
    <message>
        <source>a Windows font file (.fon)</source>
        <translation>файл шрифтов Windows (.fon)</translation>
    </message>
    <message>
        <source>a Windows bitmap font (.fnt)</source>
        <translation>растровый шрифт Windows (.fnt)</translation>
    </message>
    <message>
        <source>a PNG image</source>
        <translation>изображение PNG</translation>
    </message>
    <message>
        <source>the text form of a font</source>
        <translation>шрифт в текстовом виде</translation>
    </message>
    <message>
        <source>a game font</source>
        <translation>шрифт игры</translation>
    </message>
    <message>
        <source>a file of unknown kind</source>
        <translation>файл неизвестного вида</translation>
    </message>
    <message>
        <source>a baseline of %1 is not from 1 to 16</source>
        <translation>базовая линия %1 — не от 1 до 16</translation>
    </message>
    <message>
        <source>is %1, placed as it is: a face, a code page or a baseline is chosen only for a font (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt)</source>
        <translation>это %1, он переносится как есть: начертание, кодовая страница и базовая линия выбираются только для шрифта (BDF, PCF, TrueType, OpenType, Windows .fon или .fnt)</translation>
    </message>
    <message>
        <source>is not a font this program reads (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt, a PNG sheet, the text form or a game font)</source>
        <translation>это не шрифт, который читает программа (BDF, PCF, TrueType, OpenType, Windows .fon или .fnt, лист PNG, текстовый вид или шрифт игры)</translation>
    </message>
    <message>
        <source>pixels left of its origin</source>
        <translation>пиксели левее начала символа</translation>
    </message>
    <message>
        <source>pixels beyond column 15</source>
        <translation>пиксели правее столбца 15</translation>
    </message>
    <message>
        <source>pixels above the top row</source>
        <translation>пиксели выше верхней строки</translation>
    </message>
    <message>
        <source>pixels below row %1</source>
        <translation>пиксели ниже строки %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>an advance of %1 (below 0)</source>
        <translation>ширина %1 (меньше 0)</translation>
    </message>
    <message>
        <source>an advance of %1 (above 255)</source>
        <translation>ширина %1 (больше 255)</translation>
    </message>
    <message>
        <source>a height of %1 is not from 1 to 16</source>
        <translation>высота %1 — не от 1 до 16</translation>
    </message>
    <message>
        <source>is %1 pixels high, more than the 16 rows a glyph holds: choose a smaller size or a height</source>
        <translation>высота %1 пикселей, больше 16 строк символа: выберите размер поменьше или высоту</translation>
    </message>
    <message>
        <source>is %1 pixels high (%2), more than the 16 rows a glyph holds: choose a smaller size or a height</source>
        <translation>высота %1 пикселей (%2), больше 16 строк символа: выберите размер поменьше или высоту</translation>
    </message>
    <message>
        <source>has no height</source>
        <translation>нет высоты</translation>
    </message>
    <message>
        <source>%1 cut off</source>
        <translation>обрезано: %1</translation>
    </message>
    <message>
        <source>glyph %1 &apos;%2&apos; (%3): %4</source>
        <translation>символ %1 &apos;%2&apos; (%3): %4</translation>
    </message>
    <message>
        <source>glyph %1 &apos;%2&apos;: %3</source>
        <translation>символ %1 &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>cannot open resource</source>
        <translation>не открывается ресурс</translation>
    </message>
    <message>
        <source>unknown file format</source>
        <translation>неизвестный формат файла</translation>
    </message>
    <message>
        <source>broken file</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>invalid FreeType version</source>
        <translation>неподходящая версия FreeType</translation>
    </message>
    <message>
        <source>module version is too low</source>
        <translation>слишком старая версия модуля</translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation>недопустимый аргумент</translation>
    </message>
    <message>
        <source>unimplemented feature</source>
        <translation>возможность не реализована</translation>
    </message>
    <message>
        <source>broken table</source>
        <translation>таблица повреждена</translation>
    </message>
    <message>
        <source>broken offset within table</source>
        <translation>повреждено смещение в таблице</translation>
    </message>
    <message>
        <source>array allocation size too large</source>
        <translation>слишком большой размер массива</translation>
    </message>
    <message>
        <source>missing module</source>
        <translation>нет модуля</translation>
    </message>
    <message>
        <source>missing property</source>
        <translation>нет свойства</translation>
    </message>
    <message>
        <source>invalid glyph index</source>
        <translation>недопустимый номер глифа</translation>
    </message>
    <message>
        <source>invalid character code</source>
        <translation>недопустимый код символа</translation>
    </message>
    <message>
        <source>unsupported glyph image format</source>
        <translation>формат изображения глифа не поддерживается</translation>
    </message>
    <message>
        <source>cannot render this glyph format</source>
        <translation>глиф такого формата не отрисовать</translation>
    </message>
    <message>
        <source>invalid outline</source>
        <translation>недопустимый контур</translation>
    </message>
    <message>
        <source>invalid composite glyph</source>
        <translation>недопустимый составной глиф</translation>
    </message>
    <message>
        <source>too many hints</source>
        <translation>слишком много подсказок</translation>
    </message>
    <message>
        <source>invalid pixel size</source>
        <translation>недопустимый размер в пикселях</translation>
    </message>
    <message>
        <source>invalid SVG document</source>
        <translation>недопустимый документ SVG</translation>
    </message>
    <message>
        <source>invalid object handle</source>
        <translation>недопустимый дескриптор объекта</translation>
    </message>
    <message>
        <source>invalid library handle</source>
        <translation>недопустимый дескриптор библиотеки</translation>
    </message>
    <message>
        <source>invalid module handle</source>
        <translation>недопустимый дескриптор модуля</translation>
    </message>
    <message>
        <source>invalid face handle</source>
        <translation>недопустимый дескриптор начертания</translation>
    </message>
    <message>
        <source>invalid size handle</source>
        <translation>недопустимый дескриптор размера</translation>
    </message>
    <message>
        <source>invalid glyph slot handle</source>
        <translation>недопустимый дескриптор ячейки глифа</translation>
    </message>
    <message>
        <source>invalid charmap handle</source>
        <translation>недопустимый дескриптор таблицы кодировки</translation>
    </message>
    <message>
        <source>invalid cache manager handle</source>
        <translation>недопустимый дескриптор диспетчера кэша</translation>
    </message>
    <message>
        <source>invalid stream handle</source>
        <translation>недопустимый дескриптор потока</translation>
    </message>
    <message>
        <source>too many modules</source>
        <translation>слишком много модулей</translation>
    </message>
    <message>
        <source>too many extensions</source>
        <translation>слишком много расширений</translation>
    </message>
    <message>
        <source>unlisted object</source>
        <translation>объект не зарегистрирован</translation>
    </message>
    <message>
        <source>cannot open stream</source>
        <translation>поток не открывается</translation>
    </message>
    <message>
        <source>invalid stream seek</source>
        <translation>недопустимый переход в потоке</translation>
    </message>
    <message>
        <source>invalid stream skip</source>
        <translation>недопустимый пропуск в потоке</translation>
    </message>
    <message>
        <source>invalid stream read</source>
        <translation>недопустимое чтение потока</translation>
    </message>
    <message>
        <source>invalid stream operation</source>
        <translation>недопустимое действие с потоком</translation>
    </message>
    <message>
        <source>invalid frame operation</source>
        <translation>недопустимое действие с кадром</translation>
    </message>
    <message>
        <source>nested frame access</source>
        <translation>вложенное обращение к кадру</translation>
    </message>
    <message>
        <source>invalid frame read</source>
        <translation>недопустимое чтение кадра</translation>
    </message>
    <message>
        <source>raster uninitialized</source>
        <translation>растеризатор не подготовлен</translation>
    </message>
    <message>
        <source>raster corrupted</source>
        <translation>растеризатор повреждён</translation>
    </message>
    <message>
        <source>raster overflow</source>
        <translation>переполнение растеризатора</translation>
    </message>
    <message>
        <source>negative height while rastering</source>
        <translation>отрицательная высота при растеризации</translation>
    </message>
    <message>
        <source>too many registered caches</source>
        <translation>зарегистрировано слишком много кэшей</translation>
    </message>
    <message>
        <source>invalid opcode</source>
        <translation>недопустимый код операции</translation>
    </message>
    <message>
        <source>too few arguments</source>
        <translation>слишком мало аргументов</translation>
    </message>
    <message>
        <source>stack overflow</source>
        <translation>переполнение стека</translation>
    </message>
    <message>
        <source>code overflow</source>
        <translation>переполнение кода</translation>
    </message>
    <message>
        <source>bad argument</source>
        <translation>неверный аргумент</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>деление на ноль</translation>
    </message>
    <message>
        <source>invalid reference</source>
        <translation>недопустимая ссылка</translation>
    </message>
    <message>
        <source>found debug opcode</source>
        <translation>найден отладочный код операции</translation>
    </message>
    <message>
        <source>found ENDF opcode in execution stream</source>
        <translation>в исполняемом потоке найден код операции ENDF</translation>
    </message>
    <message>
        <source>nested DEFS</source>
        <translation>вложенные DEFS</translation>
    </message>
    <message>
        <source>invalid code range</source>
        <translation>недопустимый диапазон кода</translation>
    </message>
    <message>
        <source>execution context too long</source>
        <translation>слишком длинный контекст исполнения</translation>
    </message>
    <message>
        <source>too many function definitions</source>
        <translation>слишком много определений функций</translation>
    </message>
    <message>
        <source>too many instruction definitions</source>
        <translation>слишком много определений инструкций</translation>
    </message>
    <message>
        <source>SFNT font table missing</source>
        <translation>нет таблицы шрифта SFNT</translation>
    </message>
    <message>
        <source>horizontal header (hhea) table missing</source>
        <translation>нет таблицы горизонтального заголовка (hhea)</translation>
    </message>
    <message>
        <source>locations (loca) table missing</source>
        <translation>нет таблицы расположений (loca)</translation>
    </message>
    <message>
        <source>name table missing</source>
        <translation>нет таблицы имён</translation>
    </message>
    <message>
        <source>character map (cmap) table missing</source>
        <translation>нет таблицы кодировки (cmap)</translation>
    </message>
    <message>
        <source>horizontal metrics (hmtx) table missing</source>
        <translation>нет таблицы горизонтальных метрик (hmtx)</translation>
    </message>
    <message>
        <source>PostScript (post) table missing</source>
        <translation>нет таблицы PostScript (post)</translation>
    </message>
    <message>
        <source>invalid horizontal metrics</source>
        <translation>недопустимые горизонтальные метрики</translation>
    </message>
    <message>
        <source>invalid character map (cmap) format</source>
        <translation>недопустимый формат таблицы кодировки (cmap)</translation>
    </message>
    <message>
        <source>invalid ppem value</source>
        <translation>недопустимое значение ppem</translation>
    </message>
    <message>
        <source>invalid vertical metrics</source>
        <translation>недопустимые вертикальные метрики</translation>
    </message>
    <message>
        <source>could not find context</source>
        <translation>не найден контекст</translation>
    </message>
    <message>
        <source>invalid PostScript (post) table format</source>
        <translation>недопустимый формат таблицы PostScript (post)</translation>
    </message>
    <message>
        <source>invalid PostScript (post) table</source>
        <translation>недопустимая таблица PostScript (post)</translation>
    </message>
    <message>
        <source>found FDEF or IDEF opcode in glyf bytecode</source>
        <translation>в байт-коде glyf найден код операции FDEF или IDEF</translation>
    </message>
    <message>
        <source>missing bitmap in strike</source>
        <translation>в наборе растров нет изображения</translation>
    </message>
    <message>
        <source>SVG hooks have not been set</source>
        <translation>обработчики SVG не заданы</translation>
    </message>
    <message>
        <source>opcode syntax error</source>
        <translation>синтаксическая ошибка в коде операции</translation>
    </message>
    <message>
        <source>argument stack underflow</source>
        <translation>стек аргументов исчерпан</translation>
    </message>
    <message>
        <source>ignore</source>
        <translation>пропустить</translation>
    </message>
    <message>
        <source>no Unicode glyph name found</source>
        <translation>не найдено имя глифа Unicode</translation>
    </message>
    <message>
        <source>glyph too big for hinting</source>
        <translation>глиф слишком велик для подсказок</translation>
    </message>
    <message>
        <source>`STARTFONT&apos; field missing</source>
        <translation>нет поля «STARTFONT»</translation>
    </message>
    <message>
        <source>`FONT&apos; field missing</source>
        <translation>нет поля «FONT»</translation>
    </message>
    <message>
        <source>`SIZE&apos; field missing</source>
        <translation>нет поля «SIZE»</translation>
    </message>
    <message>
        <source>`FONTBOUNDINGBOX&apos; field missing</source>
        <translation>нет поля «FONTBOUNDINGBOX»</translation>
    </message>
    <message>
        <source>`CHARS&apos; field missing</source>
        <translation>нет поля «CHARS»</translation>
    </message>
    <message>
        <source>`STARTCHAR&apos; field missing</source>
        <translation>нет поля «STARTCHAR»</translation>
    </message>
    <message>
        <source>`ENCODING&apos; field missing</source>
        <translation>нет поля «ENCODING»</translation>
    </message>
    <message>
        <source>`BBX&apos; field missing</source>
        <translation>нет поля «BBX»</translation>
    </message>
    <message>
        <source>`BBX&apos; too big</source>
        <translation>поле «BBX» слишком велико</translation>
    </message>
    <message>
        <source>Font header corrupted or missing fields</source>
        <translation>заголовок шрифта повреждён или в нём не хватает полей</translation>
    </message>
    <message>
        <source>Font glyphs corrupted or missing fields</source>
        <translation>глифы шрифта повреждены или в них не хватает полей</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>cannot be set to that size: %1</source>
        <translation>такой размер не задаётся: %1</translation>
    </message>
    <message>
        <source>its bitmaps cannot be selected: %1</source>
        <translation>его растры не выбираются: %1</translation>
    </message>
    <message>
        <source>has neither outlines nor bitmaps</source>
        <translation>нет ни контуров, ни растров</translation>
    </message>
    <message>
        <source>has no character map</source>
        <translation>нет таблицы кодировки</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 пикселей</translation>
    </message>
    <message>
        <source>its pixels come in a form that cannot be read</source>
        <translation>его пиксели в виде, который не прочитать</translation>
    </message>
    <message>
        <source>FreeType gave a bitmap too small for its size</source>
        <translation>FreeType выдал растр меньше его размера</translation>
    </message>
    <message>
        <source>the source has no %1</source>
        <translation>в источнике нет %1</translation>
    </message>
    <message>
        <source>FreeType cannot read it: %1</source>
        <translation>FreeType не может его прочитать: %1</translation>
    </message>
    <message>
        <source>its bitmap of %1 is larger than the import reads (%2 a side)</source>
        <translation>его растр %1 больше, чем читает импорт (%2 по стороне)</translation>
    </message>
    <message>
        <source>FreeType cannot render it: %1</source>
        <translation>FreeType не может его отрисовать: %1</translation>
    </message>
    <message>
        <source>it is not an outline</source>
        <translation>это не контур</translation>
    </message>
    <message>
        <source>its outline of %1 reaches far outside the cell</source>
        <translation>его контур %1 далеко выходит за ячейку</translation>
    </message>
    <message>
        <source>baseline %1 + descent %2</source>
        <translation>базовая линия %1 + спуск %2</translation>
    </message>
    <message>
        <source>ascent %1 + descent %2</source>
        <translation>подъём %1 + спуск %2</translation>
    </message>
    <message>
        <source>FreeType cannot start: %1</source>
        <translation>FreeType не запускается: %1</translation>
    </message>
    <message>
        <source>cannot be read as a PNG image: %1</source>
        <translation>не читается как изображение PNG: %1</translation>
    </message>
    <message>
        <source>libpng cannot write the image: %1</source>
        <translation>libpng не может записать изображение: %1</translation>
    </message>
    <message>
        <source>a picture of %1 is larger than PNG allows (%2 x %3 at most)</source>
        <translation>изображение %1 больше, чем допускает PNG (не больше %2 x %3)</translation>
    </message>
    <message>
        <source>a picture of %1 has more than the %2 pixels (64 Mi) that a picture may take in memory</source>
        <translation>в изображении %1 больше %2 пикселей (64 Ми), которые изображение может занять в памяти</translation>
    </message>
    <message>
        <source>is %1 x %2 pixels; a sheet at scale N of a font of height H (1 to 16) is 256 N pixels wide and 6 H N high (256 x 96 for height 16 at scale 1)</source>
        <translation>размер %1 x %2 пикселей; лист шрифта высотой H (от 1 до 16) в масштабе N имеет ширину 256 N пикселей и высоту 6 H N (256 x 96 для высоты 16 в масштабе 1)</translation>
    </message>
    <message>
        <source>has height 0: a sheet needs at least one row</source>
        <translation>высота 0: в листе нужна хотя бы одна строка</translation>
    </message>
    <message>
        <source>a scale of %1 is not from 1 to 32</source>
        <translation>масштаб %1 — не от 1 до 32</translation>
    </message>
    <message>
        <source>an advance of %1</source>
        <translation>ширина %1</translation>
    </message>
    <message>
        <source>is not a scalable font, whose size could be chosen to fit</source>
        <translation>это не масштабируемый шрифт, чей размер можно было бы подобрать</translation>
    </message>
    <message>
        <source>with the glyphs before it, more rows than the height of %1 at that baseline</source>
        <translation>вместе с символами до него — больше строк, чем высота %1, при этой базовой линии</translation>
    </message>
    <message>
        <source>with the glyphs before it, more rows than the height of %1</source>
        <translation>вместе с символами до него — больше строк, чем высота %1</translation>
    </message>
    <message>
        <source>fits at no size from %1 down: at size 1, %2</source>
        <translation>не помещается ни при каком размере от %1 и меньше: при размере 1 — %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>has no size to fit: the size is below 1</source>
        <translation>нечего подбирать: размер меньше 1</translation>
    </message>
    <message>
        <source>is not a font FreeType can read: %1</source>
        <translation>это не шрифт, который может прочитать FreeType: %1</translation>
    </message>
    <message>
        <source>holds %1 faces, more than the %2 this program reads</source>
        <translation>в нём %1 начертаний, больше %2, которые читает программа</translation>
    </message>
    <message>
        <source>its one face is 0</source>
        <translation>его единственное начертание — 0</translation>
    </message>
    <message>
        <source>its faces are 0 to %1</source>
        <translation>его начертания — от 0 до %1</translation>
    </message>
    <message>
        <source>has no face %1: %2</source>
        <translation>нет начертания %1: %2</translation>
    </message>
    <message>
        <source>expected &quot;glyph CODE CHAR width WIDTH&quot;</source>
        <translation>ожидалось «glyph КОД СИМВОЛ width ШИРИНА»</translation>
    </message>
    <message>
        <source>glyph code %1 is not from 33 to 126</source>
        <translation>код символа %1 — не от 33 до 126</translation>
    </message>
    <message>
        <source>width %1 is not from 0 to 255</source>
        <translation>ширина %1 — не от 0 до 255</translation>
    </message>
    <message>
        <source>glyph %1 appears twice</source>
        <translation>символ %1 встречается дважды</translation>
    </message>
    <message>
        <source>expected a row of 16 &apos;#&apos; or &apos;.&apos; for glyph %1</source>
        <translation>ожидалась строка из 16 знаков &apos;#&apos; или &apos;.&apos; для символа %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in a row: only &apos;#&apos; and &apos;.&apos; may be used</source>
        <translation>&apos;%1&apos; в строке: можно только &apos;#&apos; и &apos;.&apos;</translation>
    </message>
    <message>
        <source>the trailer ends after %1 of %2 bytes</source>
        <translation>хвост кончается после %1 из %2 байт</translation>
    </message>
    <message>
        <source>expected a line of up to 32 bytes in hexadecimal</source>
        <translation>ожидалась строка не больше чем из 32 байт в шестнадцатеричном виде</translation>
    </message>
    <message>
        <source>%1 is not a hexadecimal byte</source>
        <translation>%1 — не шестнадцатеричный байт</translation>
    </message>
    <message>
        <source>the trailer has more than the %1 bytes announced</source>
        <translation>в хвосте больше заявленных %1 байт</translation>
    </message>
    <message>
        <source>text after the trailer</source>
        <translation>текст после хвоста</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;</source>
        <translation>ожидалось «%1»</translation>
    </message>
    <message>
        <source>expected &quot;height H&quot; with H from 0 to 16</source>
        <translation>ожидалось «height H» с H от 0 до 16</translation>
    </message>
    <message>
        <source>expected &quot;trailer N&quot; at the end</source>
        <translation>ожидалось «trailer N» в конце</translation>
    </message>
    <message>
        <source>expected &quot;trailer N&quot;</source>
        <translation>ожидалось «trailer N»</translation>
    </message>
    <message>
        <source>glyph %1 is missing</source>
        <translation>нет символа %1</translation>
    </message>
    <message>
        <source>charset %1 (default)</source>
        <translation>набор символов %1 (по умолчанию)</translation>
    </message>
    <message>
        <source>charset %1 (symbol)</source>
        <translation>набор символов %1 (символьный)</translation>
    </message>
    <message>
        <source>charset %1 (%2)</source>
        <translation>набор символов %1 (%2)</translation>
    </message>
    <message>
        <source>charset %1</source>
        <translation>набор символов %1</translation>
    </message>
    <message>
        <source>is not a Windows bitmap font, whose code page could be chosen</source>
        <translation>это не растровый шрифт Windows, чью кодовую страницу можно было бы выбрать</translation>
    </message>
    <message>
        <source>has the %1, which names no code page this program knows: give the font&apos;s code page</source>
        <translation>у него %1, который не называет ни одной известной программе кодовой страницы: укажите кодовую страницу шрифта</translation>
    </message>
    <message>
        <source>height %1 is above 16</source>
        <translation>высота %1 больше 16</translation>
    </message>
    <message>
        <source>truncated: %1 bytes, but the height %2 needs %3</source>
        <translation>файл обрезан: %1 байт, а для высоты %2 нужно %3</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>больше %1 МиБ</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>больше %1 байт</translation>
    </message>
    <message>
        <source>another program is writing it (still locked after %1 seconds)</source>
        <translation>его записывает другая программа (он всё ещё заблокирован через %1 с)</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — папка</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 уже существует</translation>
    </message>
    <message>
        <source>%1 (written in place because a new file would not keep this: %2)</source>
        <translation>%1 (запись на месте, потому что новый файл этого не сохранил бы: %2)</translation>
    </message>
    <message>
        <source>%1 (the file had been left half written by an interrupted save; its old content was put back first)</source>
        <translation>%1 (файл был оставлен недописанным прерванным сохранением; сначала было восстановлено его прежнее содержимое)</translation>
    </message>
    <message>
        <source>the font would take %1 bytes, %2, more than a load reads back</source>
        <translation>шрифт занял бы %1 байт, %2, больше, чем читает загрузка</translation>
    </message>
    <message>
        <source>attribute %1: %2</source>
        <translation>атрибут %1: %2</translation>
    </message>
    <message>
        <source>cannot remove attribute %1: %2</source>
        <translation>не удалось удалить атрибут %1: %2</translation>
    </message>
    <message>
        <source>cannot set attribute %1: %2</source>
        <translation>не удалось задать атрибут %1: %2</translation>
    </message>
    <message>
        <source>cannot read the attributes of %1: %2</source>
        <translation>не удалось прочитать атрибуты %1: %2</translation>
    </message>
    <message>
        <source>cannot give the new file owner %1 and group %2: %3</source>
        <translation>не удалось дать новому файлу владельца %1 и группу %2: %3</translation>
    </message>
    <message>
        <source>cannot set mode %1: %2</source>
        <translation>не удалось задать права %1: %2</translation>
    </message>
    <message>
        <source>the new file came out with mode %1, owner %2, group %3</source>
        <translation>новый файл получился с правами %1, владельцем %2, группой %3</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не позволена</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Системный вызов прерван</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Нет такого устройства или адреса</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Слишком длинный список аргументов</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Неверный дескриптор файла</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ресурс временно недоступен</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Не удалось выделить память</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс занято</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Недопустимая ссылка между устройствами</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Нет такого устройства</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не папка</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Недопустимый аргумент</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>В системе открыто слишком много файлов</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Открыто слишком много файлов</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Исполняемый файл занят</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось места</translation>
    </message>
    <message>
        <source>Illegal seek</source>
        <translation>Недопустимый переход</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система только для чтения</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Слишком много ссылок</translation>
    </message>
    <message>
        <source>Numerical result out of range</source>
        <translation>Числовой результат вне допустимого диапазона</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Нет доступных блокировок</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Функция не реализована</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Папка не пуста</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>No data available</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Значение слишком велико для этого типа данных</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Операция не поддерживается</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Устаревший дескриптор файла</translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation>Конечная точка передачи не подключена</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Операция отменена</translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation>Структура нуждается в проверке</translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation>Ошибка удалённого ввода-вывода</translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation>Носитель не найден</translation>
    </message>
    <message>
        <source>cannot lock: %1</source>
        <translation>не удалось заблокировать: %1</translation>
    </message>
    <message>
        <source>interrupted by a signal to end</source>
        <translation>прервано сигналом завершения</translation>
    </message>
    <message>
        <source>could not rename over %1: %2</source>
        <translation>не удалось переименовать поверх %1: %2</translation>
    </message>
    <message>
        <source>could not rename to %1: %2</source>
        <translation>не удалось переименовать в %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>%1 reading at offset %2</source>
        <translation>%1 при чтении по смещению %2</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 по смещению %2</translation>
    </message>
    <message>
        <source>nothing written at offset %1</source>
        <translation>ничего не записано по смещению %1</translation>
    </message>
    <message>
        <source>cannot set the length: %1</source>
        <translation>не удалось задать длину: %1</translation>
    </message>
    <message>
        <source>cannot sync: %1</source>
        <translation>не удалось сбросить на диск: %1</translation>
    </message>
    <message>
        <source>no free hidden name after %1 tries</source>
        <translation>нет свободного скрытого имени после %1 попыток</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 changed while it was being saved</source>
        <translation>%1 изменился во время сохранения</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>не удалось заблокировать %1: %2</translation>
    </message>
    <message>
        <source>%1 keeps being replaced by other programs</source>
        <translation>%1 всё время заменяют другие программы</translation>
    </message>
    <message>
        <source>cannot list %1: %2</source>
        <translation>не удалось прочитать содержимое %1: %2</translation>
    </message>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>could not sync folder: %1</source>
        <translation>не удалось сбросить папку на диск: %1</translation>
    </message>
    <message>
        <source>cannot open the current folder: %1</source>
        <translation>не удалось открыть текущую папку: %1</translation>
    </message>
    <message>
        <source>cannot find the current folder: %1</source>
        <translation>не удалось найти текущую папку: %1</translation>
    </message>
    <message>
        <source>%1 is a link of the system&apos;s (a process&apos;s file or folder), not a file to save to</source>
        <translation>%1 — системная ссылка (файл или папка процесса), а не файл для сохранения</translation>
    </message>
    <message>
        <source>%1 is a link in a folder that anyone may write to, made by another user: not followed</source>
        <translation>%1 — ссылка в папке, куда может писать каждый, созданная другим пользователем: по ней не переходим</translation>
    </message>
    <message>
        <source>cannot read link %1: %2</source>
        <translation>не удалось прочитать ссылку %1: %2</translation>
    </message>
    <message>
        <source>cannot write to folder %1: %2</source>
        <translation>не удалось записать в папку %1: %2</translation>
    </message>
    <message>
        <source>no write permission in its mode</source>
        <translation>по его правам запись запрещена</translation>
    </message>
    <message>
        <source>cannot reach the folder above %1: %2</source>
        <translation>не удалось попасть в папку над %1: %2</translation>
    </message>
    <message>
        <source>folder %1 does not exist</source>
        <translation>папки %1 нет</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>не удалось попасть в %1: %2</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1: слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 не называет никакого файла</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>не удалось заменить %1: %2</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>не удалось создать файл в %1: %2</translation>
    </message>
    <message>
        <source>could not write: %1</source>
        <translation>не удалось записать: %1</translation>
    </message>
    <message>
        <source>could not close: %1</source>
        <translation>не удалось закрыть: %1</translation>
    </message>
    <message>
        <source>the new file is in place, but %1</source>
        <translation>новый файл на месте, но %1</translation>
    </message>
    <message>
        <source>cannot rewrite %1 in place: %2</source>
        <translation>не удалось перезаписать %1 на месте: %2</translation>
    </message>
    <message>
        <source>could not rewrite %1 in place: %2; putting the old content back failed too (%3): it is kept in %4, and the next load or save of the file puts it back</source>
        <translation>не удалось перезаписать %1 на месте: %2; вернуть прежнее содержимое тоже не удалось (%3): оно сохранено в %4, и следующая загрузка или сохранение файла его вернёт</translation>
    </message>
    <message>
        <source>could not rewrite %1 in place: %2; the old content is back</source>
        <translation>не удалось перезаписать %1 на месте: %2; прежнее содержимое возвращено</translation>
    </message>
    <message>
        <source>could not remove the record of the rewrite of %1 (%2); the old content is back</source>
        <translation>не удалось удалить запись о перезаписи %1 (%2); прежнее содержимое возвращено</translation>
    </message>
    <message>
        <source>%1 was left half written by an interrupted save, and its record cannot be read: %2</source>
        <translation>%1 был оставлен недописанным прерванным сохранением, а запись о нём не читается: %2</translation>
    </message>
    <message>
        <source>%1 was left half written by an interrupted save, and the old content cannot be put back from %2: %3</source>
        <translation>%1 был оставлен недописанным прерванным сохранением, а прежнее содержимое не вернуть из %2: %3</translation>
    </message>
    <message>
        <source>cannot compare %1 with the record of an interrupted save: %2</source>
        <translation>не удалось сравнить %1 с записью прерванного сохранения: %2</translation>
    </message>
    <message>
        <source>the record holds less than it says</source>
        <translation>в записи меньше, чем в ней указано</translation>
    </message>
    <message>
        <source>%1 was left half written by an interrupted save, and putting the old content back from %2 failed: %3</source>
        <translation>%1 был оставлен недописанным прерванным сохранением, а вернуть прежнее содержимое из %2 не удалось: %3</translation>
    </message>
    <message>
        <source>the old content of %1 is back, but %2</source>
        <translation>прежнее содержимое %1 возвращено, но %2</translation>
    </message>
    <message>
        <source>could not keep a record of %1: %2</source>
        <translation>не удалось сохранить запись о %1: %2</translation>
    </message>
    <message>
        <source>the record holds %1 bytes instead of %2</source>
        <translation>в записи %1 байт вместо %2</translation>
    </message>
    <message>
        <source>cannot read %1: another program is writing it (still locked after %2 seconds)</source>
        <translation>не удалось прочитать %1: его записывает другая программа (он всё ещё заблокирован через %2 с)</translation>
    </message>
    <message>
        <source>an empty name names no file</source>
        <translation>пустое имя не называет никакого файла</translation>
    </message>
    <message>
        <source>a name with a NUL byte cannot be given to the system</source>
        <translation>имя с нулевым байтом нельзя передать системе</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>имя не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>the name holds characters that were lost on the way</source>
        <translation>в имени есть символы, потерянные по пути</translation>
    </message>
    <message>
        <source>cannot rename to %1: %2</source>
        <translation>не удалось переименовать в %1: %2</translation>
    </message>
    <message>
        <source>names a device, not a file</source>
        <translation>называет устройство, а не файл</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; ends with a dot or a space, which Windows would drop</source>
        <translation>имя «%1» кончается точкой или пробелом, которые Windows отбросила бы</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; has a colon, which Windows takes for a stream of a file</source>
        <translation>в имени «%1» есть двоеточие, которое Windows понимает как поток файла</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is kept by Windows for a device</source>
        <translation>имя «%1» Windows оставляет за устройством</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>нет такой папки</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>файл занят другой программой</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>ошибка Windows %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is a link that leads nowhere</source>
        <translation>%1 — ссылка, которая никуда не ведёт</translation>
    </message>
    <message>
        <source>cannot replace %1: it has the read-only attribute</source>
        <translation>не удалось заменить %1: у него атрибут «только для чтения»</translation>
    </message>
    <message>
        <source>cannot set the attributes: %1</source>
        <translation>не удалось задать атрибуты: %1</translation>
    </message>
    <message>
        <source>%1 keeps being replaced by another program</source>
        <translation>%1 всё время заменяет другая программа</translation>
    </message>
    <message>
        <source>the name cannot be given to the system unchanged</source>
        <translation>имя нельзя передать системе без изменений</translation>
    </message>
</context>
</TS>
