/*
 * Builds font files in memory as byte vectors. windowsFnt lays out one face, windowsFon wraps the
 * result for each face in an executable's resource table, and cyrillicFon feeds it two small
 * faces. Fields whose values depend on later data are first reserved as zeros and patched once the
 * sizes and offsets are known. Each FNT is built in a buffer of its own, so its offsets count from
 * its own start, wherever it lands in the FON.
 */
#include "WindowsFontFiles.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// The u8, u16, u32 and zeros methods append, while put16 and put32 overwrite bytes that must
// already exist; neither checks the range or grows the buffer.
struct LittleEndian {
    Bytes Out;
    void u8(unsigned value) { Out.push_back(std::uint8_t(value)); }
    // The comma operator fixes the order, low byte first: 0x1234 is written as 34 12.
    void u16(unsigned value) { u8(value & 0xFF), u8(value >> 8 & 0xFF); }
    void u32(std::uint32_t value) { u16(value & 0xFFFF), u16(value >> 16); }
    void zeros(std::size_t count) { Out.insert(Out.end(), count, 0); }
    void put16(std::size_t at, unsigned value)
    {
        Out[at] = std::uint8_t(value & 0xFF);
        Out[at + 1] = std::uint8_t(value >> 8 & 0xFF);
    }
    void put32(std::size_t at, std::uint32_t value)
    {
        put16(at, value & 0xFFFF);
        put16(at + 2, value >> 16);
    }
};

bool lit(const FntGlyph& glyph, int row, int col)
{
    return std::size_t(row) < glyph.Rows.size() && std::size_t(col) < glyph.Rows[std::size_t(row)].size()
        && glyph.Rows[std::size_t(row)][std::size_t(col)] == '#';
}

} // namespace

Bytes windowsFnt(const FntFace& face)
{
    const bool version3 = face.Version == 0x300;
    const std::size_t headerSize = version3 ? 148 : 118;
    const std::size_t entrySize = version3 ? 6 : 4;
    // Keyed by code, so the table comes out in ascending order. Given glyphs replace the blanks,
    // and the last of two with the same code wins. Their codes must lie between FirstCode and
    // LastCode, or the table would gain entries that the header's range does not describe.
    std::map<unsigned, FntGlyph> glyphs;
    for (unsigned code = face.FirstCode; code <= face.LastCode; ++code)
        glyphs[code] = FntGlyph{code, face.BlankWidth, {}};
    for (const FntGlyph& glyph : face.Glyphs)
        glyphs[glyph.Code] = glyph;
    int maxWidth = 0;
    for (const auto& [code, glyph] : glyphs)
        maxWidth = std::max(maxWidth, glyph.Width);

    LittleEndian out;
    out.zeros(headerSize);
    out.put16(0, unsigned(face.Version));
    out.put16(68, unsigned(face.Points));
    out.put16(70, 96);
    out.put16(72, 96);
    out.put16(74, unsigned(face.Ascent));
    out.put16(83, 400);  // the weight of a regular face
    out.Out[85] = std::uint8_t(face.Charset);
    out.put16(88, unsigned(face.PixelHeight));
    out.put16(91, unsigned(face.BlankWidth));
    out.put16(93, unsigned(maxWidth));
    out.Out[95] = std::uint8_t(face.FirstCode);
    out.Out[96] = std::uint8_t(face.LastCode);
    // Stored as a distance from the first code, so it is 0 with the default FirstCode of 32.
    out.Out[98] = std::uint8_t(' ' - face.FirstCode);

    // The table of widths and offsets, with the one entry past the last code that the format asks for.
    const std::size_t table = out.Out.size();
    // The default range of 224 codes takes 225 entries, 1350 bytes in version 3. The space is
    // reserved now because the bitmap offsets are not known yet.
    out.zeros((glyphs.size() + 1) * entrySize);
    const std::size_t name = out.Out.size();
    out.Out.insert(out.Out.end(), face.Name.begin(), face.Name.end());
    out.u8(0);
    const std::size_t bits = out.Out.size();
    std::size_t entry = table;
    // Writes at a running position, so calls must follow the order of the codes, one for each
    // glyph.
    const auto setEntry = [&](int width, std::size_t offset) {
        out.put16(entry, unsigned(width));
        if (version3)
            out.put32(entry + 2, std::uint32_t(offset));
        else
            out.put16(entry + 2, unsigned(offset));
        entry += entrySize;
    };
    // All entries point at the same short bitmap, at most 256 bytes long. Clearing the map
    // afterwards makes the loop below add no bitmaps or entries.
    if (face.ClaimedWidth) {
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            setEntry(*face.ClaimedWidth, bits);
        out.zeros(std::size_t(std::min(face.PixelHeight, 256)));
        glyphs.clear();
    }
    for (const auto& [code, glyph] : glyphs) {
        // The offset is taken before the strips are appended, so it marks the glyph's first byte.
        setEntry(glyph.Width, out.Out.size());
        // Column strips of eight pixels, each as many bytes as the face has rows.
        for (int strip = 0; strip < (glyph.Width + 7) / 8; ++strip)
            for (int row = 0; row < face.PixelHeight; ++row) {
                // The leftmost pixel is the high bit. A glyph 11 wide takes (11 + 7) / 8 = 2
                // strips, and its column 9 is bit 1 of strip 1, mask 0x40. Columns past the width
                // are blank unless the rows draw them.
                unsigned byte = 0;
                for (int bit = 0; bit < 8; ++bit)
                    byte |= lit(glyph, row, strip * 8 + bit) ? 0x80u >> bit : 0u;
                out.u8(byte);
            }
    }
    // Version 2 entries hold 16-bit offsets, which a larger file would cut short.
    if (!version3 && out.Out.size() > 0xFFFF)
        throw std::runtime_error("a version 2 FNT holds at most 64 KiB");
    out.put32(2, std::uint32_t(out.Out.size()));
    out.put32(105, std::uint32_t(name));
    out.put32(113, std::uint32_t(bits));
    return out.Out;
}

Bytes cyrillicFon()
{
    std::vector<FntFace> faces;
    for (const int height : {12, 16}) {
        FntFace face;
        face.PixelHeight = height;
        face.Ascent = height - 3;
        face.Name = "Cyrillic";
        face.Glyphs = {FntGlyph{0xC6, height / 2, {std::string(std::size_t(height / 2), '#')}}};
        faces.push_back(face);
    }
    return windowsFon(faces);
}

Bytes windowsFon(const std::vector<FntFace>& faces)
{
    constexpr unsigned AlignmentShift = 4;
    constexpr std::size_t NewHeader = 64;
    constexpr std::size_t NewHeaderSize = 64;
    LittleEndian out;
    // The old header: "MZ" and where the new one starts.
    out.zeros(NewHeader);
    out.Out[0] = 'M';
    out.Out[1] = 'Z';
    out.put32(60, NewHeader);
    // The new header: "NE", and its resource table and resident name table after it.
    out.zeros(NewHeaderSize);
    out.Out[NewHeader] = 'N';
    out.Out[NewHeader + 1] = 'E';
    const std::size_t resources = out.Out.size();
    out.u16(AlignmentShift);
    out.u16(0x8008);  // the type of a FONT resource
    out.u16(unsigned(faces.size()));
    out.u32(0);
    std::vector<std::size_t> entries;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Remembers where each face's entry sits, since its offset and length are known only when
        // the font is appended.
        entries.push_back(out.Out.size());
        out.zeros(12);
    }
    out.u16(0);  // the end of the types
    const std::size_t names = out.Out.size();
    out.u8(0);   // an empty resident name table
    out.put16(NewHeader + 36, unsigned(resources - NewHeader));
    out.put16(NewHeader + 38, unsigned(names - NewHeader));
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // The table stores offsets in units of 16 bytes, so a font must start on such a boundary.
        // With one face the headers end at 153, padding brings that to 160, and the stored offset
        // is 10.
        while (out.Out.size() % (1u << AlignmentShift) != 0)
            out.u8(0);
        const Bytes fnt = windowsFnt(faces[i]);
        out.put16(entries[i], unsigned(out.Out.size() >> AlignmentShift));
        // The length is rounded up to whole units: 1000 bytes become 63.
        out.put16(entries[i] + 2, unsigned((fnt.size() + (1u << AlignmentShift) - 1) >> AlignmentShift));
        out.put16(entries[i] + 6, unsigned(0x8001 + i));  // the resource's number
        out.Out.insert(out.Out.end(), fnt.begin(), fnt.end());
    }
    return out.Out;
}
