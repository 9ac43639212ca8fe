#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The compiler's own encoding of a u8 literal is the reading the encoder is checked against.
std::string bytesOf(std::u8string_view text)
{
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

TEST(Utf8, EachCharacterTakesTheBytesOfItsRangeAndWhatIsNoCharacterBecomesTheReplacement)
{
    const struct {
        char32_t character;
        std::string bytes;
    } cases[] = {
        {U'\0', std::string(1, '\0')},
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, bytesOf(u8"\u0080")},
        {0x7FF, bytesOf(u8"\u07FF")},
        {0x800, bytesOf(u8"\u0800")},
        {U'я', bytesOf(u8"я")},
        {0xD7FF, bytesOf(u8"\uD7FF")},
        {0xE000, bytesOf(u8"\uE000")},
        {0xFFFF, bytesOf(u8"\uFFFF")},
        {0x10000, bytesOf(u8"\U00010000")},
        {U'😀', bytesOf(u8"😀")},
        {0x10FFFF, bytesOf(u8"\U0010FFFF")},
        // Surrogates, which only UTF-16 has, and values beyond Unicode.
        {0xD800, bytesOf(u8"\uFFFD")},
        {0xDFFF, bytesOf(u8"\uFFFD")},
        {0x110000, bytesOf(u8"\uFFFD")},
        {0xFFFFFFFF, bytesOf(u8"\uFFFD")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodeUtf8(c.character), c.bytes) << std::hex << "U+" << std::uint32_t(c.character);
}

} // namespace
