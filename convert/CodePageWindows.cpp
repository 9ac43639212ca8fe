#include "CodePage.h"

#include <windows.h>

#include <string>

Result<CodePageCharacters> codePageCharacters(unsigned codePage)
{
    if (!::IsValidCodePage(codePage))
        return failure("code page " + std::to_string(codePage) + " cannot be converted here: Windows does not have it");
    CodePageCharacters characters{};
    for (unsigned byte = 0; byte < characters.size(); ++byte) {
        const char in = char(byte);
        wchar_t out[4];
        const int written = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &in, 1, out, 4);
        // Exactly one character, and no half of a pair: a byte that stands for more is no glyph's.
        if (written == 1 && (out[0] < 0xD800 || out[0] > 0xDFFF))
            characters[byte] = char32_t(out[0]);
    }
    return characters;
}
