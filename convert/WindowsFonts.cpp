/*
 * Works out which character each byte code of a Windows bitmap face stands for. The charset in the
 * face's header leads through a fixed table to a code page, unless the caller gives one, and the
 * code page's characters are then turned round into a map from character to code. The same table
 * supplies the names that messages use for charsets.
 */
#include "WindowsFonts.h"

#include "CodePage.h"

#include FT_WINFONTS_H

#include <array>

namespace {

struct Charset {
    int Id;
    unsigned CodePage;  // 0: none
    const char* Name;
};

// The charsets Windows defines, with the code page of each as FreeType's header names them.
constexpr std::array<Charset, 19> Charsets{{
    {FT_WinFNT_ID_CP1252, 1252, "Western"},
    {FT_WinFNT_ID_DEFAULT, 0, "default"},
    {FT_WinFNT_ID_SYMBOL, 0, "symbol"},
    {FT_WinFNT_ID_MAC, 10000, "Macintosh"},
    {FT_WinFNT_ID_CP932, 932, "Japanese"},
    {FT_WinFNT_ID_CP949, 949, "Korean"},
    {FT_WinFNT_ID_CP1361, 1361, "Korean Johab"},
    {FT_WinFNT_ID_CP936, 936, "Simplified Chinese"},
    {FT_WinFNT_ID_CP950, 950, "Traditional Chinese"},
    {FT_WinFNT_ID_CP1253, 1253, "Greek"},
    {FT_WinFNT_ID_CP1254, 1254, "Turkish"},
    {FT_WinFNT_ID_CP1258, 1258, "Vietnamese"},
    {FT_WinFNT_ID_CP1255, 1255, "Hebrew"},
    {FT_WinFNT_ID_CP1256, 1256, "Arabic"},
    {FT_WinFNT_ID_CP1257, 1257, "Baltic"},
    {FT_WinFNT_ID_CP1251, 1251, "Cyrillic"},
    {FT_WinFNT_ID_CP874, 874, "Thai"},
    {FT_WinFNT_ID_CP1250, 1250, "Central European"},
    {FT_WinFNT_ID_OEM, 437, "OEM"},
}};

// The result points into the constant table, so it stays valid and nobody frees it. Null means the
// id is not listed.
const Charset* findCharset(int id)
{
    for (const Charset& charset : Charsets)
        if (charset.Id == id)
            return &charset;
    return nullptr;
}

} // namespace

std::optional<unsigned> charsetCodePage(int charset)
{
    const Charset* found = findCharset(charset);
    // An unlisted charset and one listed with code page 0 both end as none, so callers need to
    // handle only one case.
    if (found == nullptr || found->CodePage == 0)
        return std::nullopt;
    return found->CodePage;
}

std::string describeCharset(int charset)
{
    const Charset* found = findCharset(charset);
    return "charset " + std::to_string(charset) + (found ? std::string(" (") + found->Name + ")" : "");
}

std::optional<WindowsFaceFacts> windowsFaceFacts(FT_Face face)
{
    FT_WinFNT_HeaderRec header{};
    // FreeType returns an error code, 0 for success; a face from another driver has no such header
    // and gives none.
    if (FT_Get_WinFNT_Header(face, &header) != 0)
        return std::nullopt;
    return WindowsFaceFacts{header.charset, header.pixel_height, header.ascent, header.nominal_point_size,
                            header.first_char, header.last_char};
}

Result<std::map<char32_t, FT_ULong>> windowsFaceCodes(FT_Face face, std::optional<unsigned> codePage)
{
    const auto facts = windowsFaceFacts(face);
    if (!facts)
        return failure("is not a Windows bitmap font, whose code page could be chosen");
    // The charset is consulted only when the caller gave no code page, so a face with an unlisted
    // charset can still be read with an explicit one.
    if (!codePage)
        codePage = charsetCodePage(facts->Charset);
    if (!codePage)
        return failure("has the " + describeCharset(facts->Charset)
                       + ", which names no code page this program knows: give the font's code page");
    const auto characters = codePageCharacters(*codePage);
    if (!characters)
        return std::unexpected(characters.error());
    std::map<char32_t, FT_ULong> codes;
    // The counter is an int because LastCode can be 255: a byte counter would wrap to 0 and never
    // pass the end. A first code above the last gives an empty map.
    for (int byte = facts->FirstCode; byte <= facts->LastCode; ++byte) {
        const char32_t character = (*characters)[std::size_t(byte)];
        // Entries of 0 get no code. When two bytes stand for the same character, emplace keeps the
        // first, so the lower code wins.
        if (character != 0)
            codes.emplace(character, FT_ULong(byte));
    }
    return codes;
}
