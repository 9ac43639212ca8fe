<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Reason</name>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an empty code point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a character&apos;s U+ number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is more than one character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pangram is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &quot;CODE CHAR&quot; or &quot;CODE U+XXXX&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a code from 33 to 126</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code %1 is given twice, on lines %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code page %1 cannot be converted here: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code page %1 cannot be converted here: Windows does not have it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a BDF font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PCF font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a gzip-compressed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a TrueType or OpenType font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Windows font file (.fon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Windows bitmap font (.fnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PNG image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text form of a font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of unknown kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a baseline of %1 is not from 1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1, placed as it is: a face, a code page or a baseline is chosen only for a font (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a font this program reads (BDF, PCF, TrueType, OpenType, Windows .fon or .fnt, a PNG sheet, the text form or a game font)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels left of its origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels beyond column 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels above the top row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels below row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an advance of %1 (below 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an advance of %1 (above 255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a height of %1 is not from 1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1 pixels high, more than the 16 rows a glyph holds: choose a smaller size or a height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1 pixels high (%2), more than the 16 rows a glyph holds: choose a smaller size or a height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glyph %1 &apos;%2&apos; (%3): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glyph %1 &apos;%2&apos;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>broken file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid FreeType version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>module version is too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unimplemented feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>broken table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>broken offset within table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>array allocation size too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid glyph index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid character code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsupported glyph image format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot render this glyph format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid composite glyph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid pixel size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid SVG document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid object handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid library handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid module handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid face handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid size handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid glyph slot handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid charmap handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid cache manager handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid stream handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unlisted object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid stream seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid stream skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid stream read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid stream operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid frame operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nested frame access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid frame read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raster uninitialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raster corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raster overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative height while rastering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many registered caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid opcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too few arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stack overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found debug opcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found ENDF opcode in execution stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nested DEFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid code range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>execution context too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many function definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many instruction definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SFNT font table missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal header (hhea) table missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locations (loca) table missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name table missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character map (cmap) table missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal metrics (hmtx) table missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostScript (post) table missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid horizontal metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid character map (cmap) format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid ppem value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid vertical metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not find context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid PostScript (post) table format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid PostScript (post) table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found FDEF or IDEF opcode in glyf bytecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing bitmap in strike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG hooks have not been set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcode syntax error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argument stack underflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Unicode glyph name found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glyph too big for hinting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`STARTFONT&apos; field missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`FONT&apos; field missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`SIZE&apos; field missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`FONTBOUNDINGBOX&apos; field missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`CHARS&apos; field missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`STARTCHAR&apos; field missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`ENCODING&apos; field missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`BBX&apos; field missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`BBX&apos; too big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font header corrupted or missing fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font glyphs corrupted or missing fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be set to that size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its bitmaps cannot be selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has neither outlines nor bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no character map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its pixels come in a form that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType gave a bitmap too small for its size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source has no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType cannot read it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its bitmap of %1 is larger than the import reads (%2 a side)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType cannot render it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its outline of %1 reaches far outside the cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baseline %1 + descent %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ascent %1 + descent %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read as a PNG image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libpng cannot write the image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture of %1 is larger than PNG allows (%2 x %3 at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture of %1 has more than the %2 pixels (64 Mi) that a picture may take in memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1 x %2 pixels; a sheet at scale N of a font of height H (1 to 16) is 256 N pixels wide and 6 H N high (256 x 96 for height 16 at scale 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has height 0: a sheet needs at least one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a scale of %1 is not from 1 to 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an advance of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a scalable font, whose size could be chosen to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with the glyphs before it, more rows than the height of %1 at that baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with the glyphs before it, more rows than the height of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fits at no size from %1 down: at size 1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no size to fit: the size is below 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a font FreeType can read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1 faces, more than the %2 this program reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its one face is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its faces are 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no face %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &quot;glyph CODE CHAR width WIDTH&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glyph code %1 is not from 33 to 126</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width %1 is not from 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glyph %1 appears twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a row of 16 &apos;#&apos; or &apos;.&apos; for glyph %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; in a row: only &apos;#&apos; and &apos;.&apos; may be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trailer ends after %1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a line of up to 32 bytes in hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a hexadecimal byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trailer has more than the %1 bytes announced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text after the trailer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &quot;height H&quot; with H from 0 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &quot;trailer N&quot; at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &quot;trailer N&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glyph %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charset %1 (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charset %1 (symbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charset %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a Windows bitmap font, whose code page could be chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the %1, which names no code page this program knows: give the font&apos;s code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height %1 is above 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>truncated: %1 bytes, but the height %2 needs %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is writing it (still locked after %1 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (written in place because a new file would not keep this: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the file had been left half written by an interrupted save; its old content was put back first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the font would take %1 bytes, %2, more than a load reads back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove attribute %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set attribute %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the attributes of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot give the new file owner %1 and group %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set mode %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new file came out with mode %1, owner %2, group %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerical result out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport endpoint is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure needs cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No medium found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted by a signal to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not rename over %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not rename to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reading at offset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing written at offset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set the length: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot sync: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no free hidden name after %1 tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed while it was being saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps being replaced by other programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot list %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot delete %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not sync folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the current folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot find the current folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link of the system&apos;s (a process&apos;s file or folder), not a file to save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link in a folder that anyone may write to, made by another user: not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read link %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no write permission in its mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot reach the folder above %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not write: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not close: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new file is in place, but %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rewrite %1 in place: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not rewrite %1 in place: %2; putting the old content back failed too (%3): it is kept in %4, and the next load or save of the file puts it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not rewrite %1 in place: %2; the old content is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not remove the record of the rewrite of %1 (%2); the old content is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was left half written by an interrupted save, and its record cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was left half written by an interrupted save, and the old content cannot be put back from %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot compare %1 with the record of an interrupted save: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record holds less than it says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was left half written by an interrupted save, and putting the old content back from %2 failed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the old content of %1 is back, but %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not keep a record of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record holds %1 bytes instead of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: another program is writing it (still locked after %2 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty name names no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name with a NUL byte cannot be given to the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name holds characters that were lost on the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rename to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; ends with a dot or a space, which Windows would drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; has a colon, which Windows takes for a stream of a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is kept by Windows for a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link that leads nowhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace %1: it has the read-only attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set the attributes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps being replaced by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name cannot be given to the system unchanged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
