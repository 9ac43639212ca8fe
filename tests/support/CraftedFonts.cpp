/*
 * Builds BDF, PCF and TrueType fonts in memory, and packs or unpacks gzip streams. Both binary
 * formats are made the same way: a Writer lays out each table, the tables are padded to four
 * bytes, and a directory with their sizes and offsets goes in front. The bitmap fonts share litAt
 * for single pixels, and pcfMetric supplies both the PCF metrics and their bounds. Numbers are cut
 * to the width of their field without a range check, so the caller chooses values that fit.
 */
#include "CraftedFonts.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// Little- and big-endian writers: PCF tables are written little-endian, sfnt is big-endian.
struct Writer {
    Bytes Out;
    bool BigEndian = false;

    void u8(unsigned value) { Out.push_back(std::uint8_t(value)); }
    void u16(unsigned value)
    {
        if (BigEndian) {
            u8(value >> 8), u8(value);
        } else {
            u8(value), u8(value >> 8);
        }
    }
    void u32(std::uint32_t value)
    {
        if (BigEndian) {
            u16(value >> 16), u16(value & 0xFFFF);
        } else {
            u16(value & 0xFFFF), u16(value >> 16);
        }
    }
    void bytes(const Bytes& more) { Out.insert(Out.end(), more.begin(), more.end()); }
    void pad4()
    {
        while (Out.size() % 4 != 0)
            u8(0);
    }
};

// A pixel beyond the given strings counts as unlit, so Lit may be smaller than the box. Callers
// also ask for the padding columns at the end of a row, which Solid lights too.
bool litAt(const CraftedGlyph& glyph, long row, long col)
{
    return glyph.Solid || (std::size_t(row) < glyph.Lit.size() && std::size_t(col) < glyph.Lit[std::size_t(row)].size()
        && glyph.Lit[std::size_t(row)][std::size_t(col)] == '#');
}

// The sixteen-bit bearings of a PCF metric: a box wider than 32767 puts its left bearing below zero.
std::array<std::int16_t, 6> pcfMetric(const CraftedGlyph& glyph)
{
    // Columns 8, Rows 12, Left 1 and Bottom -3 give left 1, right 9, ascent 9 and descent 3. A
    // reader gets the width back as right - left and the height as ascent + descent, so bearings
    // of -32768 and 32767 claim 65535 columns.
    const long left = glyph.Left;
    const long right = glyph.Left + glyph.Columns;
    const long ascent = glyph.Bottom + glyph.Rows;
    const long descent = -glyph.Bottom;
    return {std::int16_t(left), std::int16_t(right), std::int16_t(glyph.Advance), std::int16_t(ascent),
            std::int16_t(descent), 0};
}

} // namespace

std::vector<CraftedGlyph> everyCode(const CraftedGlyph& glyph)
{
    std::vector<CraftedGlyph> glyphs;
    for (unsigned code = 33; code <= 126; ++code) {
        glyphs.push_back(glyph);
        glyphs.back().Code = code;
    }
    return glyphs;
}

std::string craftedBdf(const std::vector<CraftedGlyph>& glyphs, int ascent, int descent)
{
    // The bounding box stays 16 x 16 whatever boxes the glyphs claim. descent follows a literal
    // minus sign here, so it must not be negative.
    std::string text = "STARTFONT 2.1\nFONT -crafted-test\nSIZE 16 75 75\nFONTBOUNDINGBOX 16 16 0 -"
        + std::to_string(descent) + "\nSTARTPROPERTIES 4\nFONT_ASCENT " + std::to_string(ascent) + "\nFONT_DESCENT "
        + std::to_string(descent) + "\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS "
        + std::to_string(glyphs.size()) + "\n";
    for (const CraftedGlyph& glyph : glyphs) {
        text += "STARTCHAR U" + std::to_string(glyph.Code) + "\nENCODING " + std::to_string(glyph.Code)
            + "\nSWIDTH 500 0\nDWIDTH " + std::to_string(glyph.Advance) + " 0\nBBX " + std::to_string(glyph.Columns) + " "
            + std::to_string(glyph.Rows) + " " + std::to_string(glyph.Left) + " " + std::to_string(glyph.Bottom)
            + "\nBITMAP\n";
        // Rows take whole bytes: 9 columns give (9 + 7) / 8 = 2 bytes, written as four digits,
        // with column 0 in the highest bit of the first.
        const long bytesPerRow = (glyph.Columns + 7) / 8;
        for (long row = 0; row < glyph.Rows; ++row) {
            for (long byte = 0; byte < bytesPerRow; ++byte) {
                unsigned value = 0;
                for (long bit = 0; bit < 8; ++bit)
                    value |= litAt(glyph, row, byte * 8 + bit) ? 0x80u >> bit : 0u;
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02X", value);
                text += hex;
            }
            text += "\n";
        }
        text += "ENDCHAR\n";
    }
    return text + "ENDFONT\n";
}

Bytes craftedPcf(const std::vector<CraftedGlyph>& glyphs, int ascent, int descent)
{
    constexpr std::uint32_t Properties = 1, Accelerators = 2, Metrics = 4, Bitmaps = 8, Encodings = 32;
    constexpr std::uint32_t BitmapFormat = 0x08;  // most significant bit first, rows padded to a byte
    std::vector<std::pair<std::uint32_t, Bytes>> tables;

    {
        const std::vector<std::pair<std::string, std::string>> strings{{"CHARSET_REGISTRY", "ISO10646"},
                                                                      {"CHARSET_ENCODING", "1"}};
        // Names and string values share one pool of zero-terminated strings, and the entries hold
        // offsets into it: CHARSET_REGISTRY takes 17 bytes with its zero, so its value starts at
        // 17.
        std::string pool;
        Writer w;
        w.u32(0);
        // The extra one is PIXEL_SIZE, which is added after the loop.
        w.u32(std::uint32_t(strings.size() + 1));
        for (const auto& [name, value] : strings) {
            const auto nameAt = std::uint32_t(pool.size());
            pool += name + '\0';
            const auto valueAt = std::uint32_t(pool.size());
            pool += value + '\0';
            w.u32(nameAt), w.u8(1), w.u32(valueAt);
        }
        const auto pixelSizeAt = std::uint32_t(pool.size());
        pool += std::string("PIXEL_SIZE") + '\0';
        // The byte 0 marks a number held in the entry itself, where the 1 above marks an offset
        // into the pool.
        w.u32(pixelSizeAt), w.u8(0), w.u32(std::uint32_t(ascent + descent));
        // Three entries of nine bytes after the eight bytes of format and count make 35, so one
        // byte of padding follows.
        w.pad4();
        w.u32(std::uint32_t(pool.size()));
        w.bytes(Bytes(pool.begin(), pool.end()));
        tables.emplace_back(Properties, w.Out);
    }
    // Both start at zero, so the bounds take in zero as well as the glyphs' own values. The sixth
    // value is left out of the loop and stays zero.
    std::array<std::int16_t, 6> minBounds{}, maxBounds{};
    for (const CraftedGlyph& glyph : glyphs) {
        const auto metric = pcfMetric(glyph);
        for (std::size_t i = 0; i < 5; ++i) {
            minBounds[i] = std::min(minBounds[i], metric[i]);
            maxBounds[i] = std::max(maxBounds[i], metric[i]);
        }
    }
    {
        Writer w;
        w.u32(0);
        // With no accelerator flag set, the font makes no promise such as a constant width.
        for (int flag = 0; flag < 8; ++flag)
            w.u8(0);
        w.u32(std::uint32_t(ascent)), w.u32(std::uint32_t(descent)), w.u32(0);
        for (const auto& bounds : {minBounds, maxBounds})
            for (const std::int16_t value : bounds)
                w.u16(std::uint16_t(value));
        tables.emplace_back(Accelerators, w.Out);
    }
    {
        Writer w;
        w.u32(0);
        // A glyph's position in this table is its index. The bitmap offsets and the encoding table
        // below rely on the same order.
        w.u32(std::uint32_t(glyphs.size()));
        for (const CraftedGlyph& glyph : glyphs)
            for (const std::int16_t value : pcfMetric(glyph))
                w.u16(std::uint16_t(value));
        tables.emplace_back(Metrics, w.Out);
    }
    {
        Bytes data;
        std::vector<std::uint32_t> offsets;
        for (const CraftedGlyph& glyph : glyphs) {
            offsets.push_back(std::uint32_t(data.size()));
            // The offset is stored before this test, so a glyph without pixels still has its
            // entry, and a huge claimed box costs no memory.
            if (glyph.Lit.empty() && !glyph.Solid)
                continue;
            const long bytesPerRow = (glyph.Columns + 7) / 8;
            for (long row = 0; row < glyph.Rows; ++row)
                for (long byte = 0; byte < bytesPerRow; ++byte) {
                    unsigned value = 0;
                    for (long bit = 0; bit < 8; ++bit)
                        value |= litAt(glyph, row, byte * 8 + bit) ? 0x80u >> bit : 0u;
                    data.push_back(std::uint8_t(value));
                }
        }
        Writer w;
        w.u32(BitmapFormat);
        w.u32(std::uint32_t(glyphs.size()));
        for (const std::uint32_t offset : offsets)
            w.u32(offset);
        // PCF keeps one total size for each of its four possible row paddings, and a reader takes
        // the one its format selects. All four are given the same value here.
        for (int pad = 0; pad < 4; ++pad)
            w.u32(std::uint32_t(data.size()));
        w.bytes(data);
        tables.emplace_back(Bitmaps, w.Out);
    }
    {
        std::array<std::uint16_t, 256> index;
        // 0xFFFF marks a code that has no glyph.
        index.fill(0xFFFF);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            std::vector<unsigned> codes = glyphs[i].AlsoCodes;
            // When glyphs share a code the later one wins, and codes from 256 up are dropped
            // below.
            codes.push_back(glyphs[i].Code);
            for (const unsigned code : codes)
                if (code < index.size())
                    index[code] = std::uint16_t(i);
        }
        Writer w;
        w.u32(0);
        // The low byte of a code runs from 0 to 255 and the high byte from 0 to 0, which makes 256
        // entries. The last value is the default character.
        w.u16(0), w.u16(255), w.u16(0), w.u16(0), w.u16(0);
        for (const std::uint16_t value : index)
            w.u16(value);
        tables.emplace_back(Encodings, w.Out);
    }

    Writer file;
    file.bytes({0x01, 'f', 'c', 'p'});
    file.u32(std::uint32_t(tables.size()));
    // The header takes 8 bytes and each directory entry 16, so with five tables the first body
    // starts at 88.
    std::uint32_t offset = std::uint32_t(8 + 16 * tables.size());
    for (auto& [type, body] : tables) {
        // The padding must come before the size is read, or the offsets would not match the bodies
        // written after the directory.
        while (body.size() % 4 != 0)
            body.push_back(0);
        // The directory repeats the format that the table itself begins with, and the two must
        // agree.
        const std::uint32_t format = type == Bitmaps ? BitmapFormat : 0;
        file.u32(type), file.u32(format), file.u32(std::uint32_t(body.size())), file.u32(offset);
        offset += std::uint32_t(body.size());
    }
    for (const auto& table : tables)
        file.bytes(table.second);
    return file.Out;
}

Bytes craftedTrueType(int unitsPerEm, int squareUnits, int ascentUnits, int descentUnits)
{
    auto writer = [] {
        Writer w;
        w.BigEndian = true;
        return w;
    };
    // The map keeps the tags sorted, as an sfnt directory must be for a binary search.
    std::map<std::string, Bytes> tables;
    const auto side = std::uint16_t(squareUnits);

    Writer glyf = writer();
    // One contour within the box from (0,0) to (side,side). The 3 below is the index of its last
    // point, and the 0 after it says that no instructions follow.
    glyf.u16(1), glyf.u16(0), glyf.u16(0), glyf.u16(side), glyf.u16(side);
    glyf.u16(3), glyf.u16(0);
    for (int point = 0; point < 4; ++point)
        glyf.u8(0x01);
    // x then y, as steps from the previous point: (0,0) (0,s) (s,s) (s,0), clockwise.
    for (const int x : {0, 0, squareUnits, 0})
        glyf.u16(std::uint16_t(x));
    for (const int y : {0, squareUnits, 0, -squareUnits})
        glyf.u16(std::uint16_t(std::int16_t(y)));
    glyf.pad4();
    tables["glyf"] = glyf.Out;

    Writer loca = writer();
    // Glyph 0 runs from 0 to 0 and so is empty, and glyph 1 takes the whole table. The size
    // includes the padding, so glyf must be finished first.
    loca.u32(0), loca.u32(0), loca.u32(std::uint32_t(glyf.Out.size()));
    tables["loca"] = loca.Out;

    Writer head = writer();
    head.u32(0x00010000), head.u32(0x00010000), head.u32(0), head.u32(0x5F0F3CF5);
    head.u16(0x000B), head.u16(std::uint16_t(unitsPerEm));
    for (int i = 0; i < 4; ++i)
        head.u32(0);
    head.u16(0), head.u16(0), head.u16(side), head.u16(side);
    // The 1 selects the long loca format, which the 32-bit offsets above need.
    head.u16(0), head.u16(8), head.u16(2), head.u16(1), head.u16(0);
    tables["head"] = head.Out;

    Writer hhea = writer();
    // hhea holds the descent as a negative height: descentUnits 200 is written as -200.
    hhea.u32(0x00010000), hhea.u16(std::uint16_t(ascentUnits)), hhea.u16(std::uint16_t(std::int16_t(-descentUnits)));
    hhea.u16(0), hhea.u16(side), hhea.u16(0), hhea.u16(0), hhea.u16(side), hhea.u16(1), hhea.u16(0), hhea.u16(0);
    for (int i = 0; i < 5; ++i)
        hhea.u16(0);
    // The number of full entries in hmtx: both glyphs have an advance and a left bearing there.
    hhea.u16(2);
    tables["hhea"] = hhea.Out;

    Writer hmtx = writer();
    hmtx.u16(std::uint16_t(unitsPerEm / 2)), hmtx.u16(0), hmtx.u16(side), hmtx.u16(0);
    tables["hmtx"] = hmtx.Out;

    Writer maxp = writer();
    // Two glyphs, with at most four points and one contour each. These limits must cover the
    // outline in glyf.
    maxp.u32(0x00010000), maxp.u16(2), maxp.u16(4), maxp.u16(1), maxp.u16(0), maxp.u16(0), maxp.u16(2);
    for (int i = 0; i < 8; ++i)
        maxp.u16(0);
    tables["maxp"] = maxp.Out;

    // Format 6, a trimmed table: codes 33 to 126, each to glyph 1.
    Writer cmap = writer();
    // The subtable starts at 12, after a header of 4 bytes and one record of 8. Its length is 10 +
    // 2 * 94 = 198 bytes.
    cmap.u16(0), cmap.u16(1), cmap.u16(3), cmap.u16(1), cmap.u32(12);
    cmap.u16(6), cmap.u16(10 + 2 * 94), cmap.u16(0), cmap.u16(33), cmap.u16(94);
    for (int code = 33; code <= 126; ++code)
        cmap.u16(1);
    tables["cmap"] = cmap.Out;

    Writer file = writer();
    // The search values fit exactly seven tables: the largest power of two within 7 is 4, so 4 *
    // 16 = 64, log2 of 4 is 2, and 7 * 16 - 64 = 48. An eighth table would need 128, 3 and 0.
    file.u32(0x00010000), file.u16(std::uint16_t(tables.size())), file.u16(64), file.u16(2), file.u16(48);
    std::uint32_t offset = std::uint32_t(12 + 16 * tables.size());
    for (auto& [tag, body] : tables) {
        while (body.size() % 4 != 0)
            body.push_back(0);
        file.bytes(Bytes(tag.begin(), tag.end()));
        // The checksum is left at zero. The offset comes before the length, the other way round
        // from PCF.
        file.u32(0), file.u32(offset), file.u32(std::uint32_t(body.size()));
        offset += std::uint32_t(body.size());
    }
    for (const auto& table : tables)
        file.bytes(table.second);
    return file.Out;
}

Bytes gzipped(const Bytes& bytes)
{
    z_stream stream{};
    // 15 is the largest window, and the added 16 asks zlib for a gzip header and trailer in place
    // of its own.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start");
    // deflateBound gives room for the whole result, so a single call with Z_FINISH can complete
    // the stream.
    Bytes out(deflateBound(&stream, uLong(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // The stream is released before the status is checked, so that the exception does not leak it.
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("zlib did not finish");
    return out;
}

Bytes gunzipped(const Bytes& bytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        throw std::runtime_error("zlib cannot start");
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    Bytes out;
    int status = Z_OK;
    // Input that is cut short ends the loop with an error status once zlib can make no more
    // progress, and the check below throws. Decoding stops at the end of the first gzip member.
    while (status == Z_OK) {
        std::uint8_t chunk[65536];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("not a whole gzip stream");
    return out;
}
