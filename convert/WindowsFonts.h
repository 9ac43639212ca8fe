#pragma once

// Windows bitmap fonts (.fnt, and .fon with a FONT resource per face) as FreeType's winfnt
// driver reads them: the codes of a face are the bytes of the code page its charset names.

#include "FreeTypeLibrary.h"
#include "Result.h"

#include <map>
#include <optional>
#include <string>

// The code page of a Windows charset (204, Cyrillic: 1251); none for the charsets that name no
// code page (symbol, "default") and for those this program does not know. The OEM charset's code
// page depends on the system the font was made for; 437, the first PC's, is taken for it.
std::optional<unsigned> charsetCodePage(int charset);

// "charset 204 (Cyrillic)", "charset 99".
std::string describeCharset(int charset);

// What a Windows bitmap face says of itself.
struct WindowsFaceFacts {
    int Charset = 0;
    int PixelHeight = 0;
    int Ascent = 0;
    int Points = 0;
    int FirstCode = 0;
    int LastCode = 0;
};

// None for a face that is not a Windows bitmap font's.
std::optional<WindowsFaceFacts> windowsFaceFacts(FT_Face face);

// The code of each character the face has: its bytes through codePage, or when none is given
// through the code page of its charset. Refused for a charset without a known code page, naming
// it, and for a code page the system cannot convert.
Result<std::map<char32_t, FT_ULong>> windowsFaceCodes(FT_Face face, std::optional<unsigned> codePage);
