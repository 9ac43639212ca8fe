#include "CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct ConverterCloser {
    void operator()(iconv_t converter) const { iconv_close(converter); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, ConverterCloser>;

// iconv names the Windows code pages "CP" and their number, except the Macintosh one.
std::string iconvName(unsigned codePage)
{
    return codePage == 10000 ? "MACINTOSH" : "CP" + std::to_string(codePage);
}

} // namespace

Result<CodePageCharacters> codePageCharacters(unsigned codePage)
{
    const iconv_t opened = iconv_open("UTF-32LE", iconvName(codePage).c_str());
    if (opened == reinterpret_cast<iconv_t>(-1))
        return failure("code page " + std::to_string(codePage) + " cannot be converted here: " + std::strerror(errno));
    const Converter converter(opened);
    CodePageCharacters characters{};
    for (unsigned byte = 0; byte < characters.size(); ++byte) {
        char in = char(byte);
        char* inPointer = &in;
        std::size_t inLeft = 1;
        unsigned char out[16];
        char* outPointer = reinterpret_cast<char*>(out);
        std::size_t outLeft = sizeof out;
        // Each byte alone, from the initial state, and whatever a stateful code page held back
        // (Vietnamese waits for a combining mark) flushed after it.
        iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter.get(), &inPointer, &inLeft, &outPointer, &outLeft) == std::size_t(-1)
            || iconv(converter.get(), nullptr, nullptr, &outPointer, &outLeft) == std::size_t(-1))
            continue;
        // Exactly one character, or none: a byte that stands for two is not a glyph's character.
        if (inLeft != 0 || sizeof out - outLeft != 4)
            continue;
        characters[byte] = char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
    }
    return characters;
}
