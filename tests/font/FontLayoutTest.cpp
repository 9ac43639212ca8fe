/*
 * Pins down where each byte of a font file lies, by planting values in blank files, reading them
 * with readFont and writing them back with writeFont. A file is one height byte, 94 width bytes
 * and then the rows glyph by glyph, two bytes a row, with an optional trailer behind them. The
 * expected sizes and offsets are written out as numbers, so the offset helpers are checked
 * themselves before other tests lean on them. Most reading tests end by comparing the written
 * bytes with the ones read, so reader and writer cannot drift apart unnoticed.
 */
#include "FontBytes.h"

#include "FontFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>
#include <vector>

using namespace fontbytes;

namespace {

// The size is 95 + 188 * height: the height byte and 94 widths, then 94 glyphs of two bytes for
// each row. A height of 8 gives 95 + 1504 = 1599.
struct SizeCase {
    int height;
    std::size_t size;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << "height " << c.height; }

class FontSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FontSizeTest, FileWithoutTrailerHasTheSizeOfItsHeight)
{
    const SizeCase c = GetParam();
    EXPECT_EQ(fontSizeWithoutTrailer(c.height), c.size);

    // The blank file is measured before it is read, so a wrong size is reported as such and not as
    // a refusal by the reader.
    const std::vector<std::uint8_t> bytes = blankFont(c.height);
    ASSERT_EQ(bytes.size(), c.size);
    const auto read = readFont(bytes);
    ASSERT_TRUE(read.has_value()) << read.error().message;
    const FontDocument& document = *read;
    EXPECT_EQ(document.FontHeight(), c.height);
    EXPECT_TRUE(document.TrailerBuffer().empty());
    EXPECT_EQ(writeFont(document).size(), c.size);
}

INSTANTIATE_TEST_SUITE_P(Heights, FontSizeTest,
                         ::testing::Values(SizeCase{0, 95}, SizeCase{8, 1599}, SizeCase{16, 3103}));

// The offset is 95 + (code - 33) * 2 * height. For 'A' at height 8 that is 95 + 32 * 16 = 607.
struct OffsetCase {
    int height;
    int code;
    std::size_t offset;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << "height " << c.height << " code " << c.code; }

class GlyphOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

// A row planted at the offset must land in that glyph's top slot and be written back at the same place.
TEST_P(GlyphOffsetTest, RowsOfAGlyphStartAtItsOffset)
{
    const OffsetCase c = GetParam();
    EXPECT_EQ(glyphRowsOffset(c.height, c.code), c.offset);

    std::vector<std::uint8_t> bytes = blankFont(c.height);
    // The low byte comes first, so 0x34 0x12 reads as 0x1234. The two bytes differ so that a swap
    // would show.
    bytes[c.offset] = 0x34;
    bytes[c.offset + 1] = 0x12;
    const auto documentResult = readFont(bytes);
    ASSERT_TRUE(documentResult.has_value()) << documentResult.error().message;
    const FontDocument& document = *documentResult;
    // The whole table is checked, so a row that also landed in a neighbouring glyph would fail as
    // well.
    for (const GlyphRecord& glyph : document.FontTable()) {
        const std::uint32_t expected = glyph.Code == c.code ? 0x1234u : 0u;
        EXPECT_EQ(glyph.Rows[0], expected) << "code " << glyph.Code;
    }
    EXPECT_EQ(writeFont(document), bytes);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphOffsetTest,
                         ::testing::Values(OffsetCase{8, 33, 95}, OffsetCase{8, 'A', 607}, OffsetCase{8, '~', 1583},
                                           OffsetCase{1, 'B', 161}, OffsetCase{16, 'A', 1119},
                                           OffsetCase{16, '~', 3071}));

// At height 0 each glyph takes up 95 + index * 0 bytes, so the first and the last one share the
// offset just past the widths.
TEST(GlyphOffsetTest, WithoutRowsEveryGlyphStartsWhereTheTrailerDoes)
{
    EXPECT_EQ(glyphRowsOffset(0, 33), 95u);
    EXPECT_EQ(glyphRowsOffset(0, '~'), 95u);
}

// The two bytes in file order, the word they make and the columns lit in it, counted from the
// left.
struct RowBytesCase {
    std::uint8_t first;
    std::uint8_t second;
    std::uint32_t word;
    std::vector<int> litColumns;
};

void PrintTo(const RowBytesCase& c, std::ostream* os)
{
    *os << "bytes " << std::hex << std::setfill('0') << std::setw(2) << int(c.first) << ' ' << std::setw(2)
        << int(c.second);
}

class RowBytesTest : public ::testing::TestWithParam<RowBytesCase> {};

TEST_P(RowBytesTest, RowIsALittleEndianWordWithColumnZeroInBitFifteen)
{
    const RowBytesCase c = GetParam();
    // The last row of a glyph in the middle of the table makes both parts of the offset count: 'A'
    // starts at 95 + 32 * 6 = 287, and its row 2 lies at 291.
    const int height = 3;
    const int row = 2;
    std::vector<std::uint8_t> bytes = blankFont(height);
    bytes[rowOffset(height, 'A', row)] = c.first;
    bytes[rowOffset(height, 'A', row) + 1] = c.second;

    const auto documentResult = readFont(bytes);
    ASSERT_TRUE(documentResult.has_value()) << documentResult.error().message;
    const FontDocument& document = *documentResult;
    const std::uint32_t slot = document.FontTable()['A' - 33].Rows[row];
    EXPECT_EQ(slot, c.word);
    std::vector<int> lit;
    // Column 0 is 0x8000 and column 15 is 0x0001. The bytes 0x00 0x01 make 0x0100, which is 0x8000
    // shifted right by 7, so column 7 is lit.
    for (int column = 0; column < 16; ++column)
        if (slot & (0x8000u >> column))
            lit.push_back(column);
    EXPECT_EQ(lit, c.litColumns);
    EXPECT_EQ(writeFont(document), bytes);
}

INSTANTIATE_TEST_SUITE_P(Patterns, RowBytesTest,
                         ::testing::Values(RowBytesCase{0x01, 0x80, 0x8001, {0, 15}},
                                           RowBytesCase{0x00, 0x80, 0x8000, {0}},
                                           RowBytesCase{0x80, 0x00, 0x0080, {8}},
                                           RowBytesCase{0x00, 0x01, 0x0100, {7}},
                                           RowBytesCase{0xFF, 0xFF, 0xFFFF,
                                                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}));

TEST(FontReadTest, WidthsAreKeptWhateverTheirValueAndCodesFollowThePosition)
{
    std::vector<std::uint8_t> bytes = blankFont(2);
    // The widths start at byte 1, behind the height. The product wraps past 255, as 86 * 3 = 258
    // becomes 2, which does no harm because the checks compare with the stored byte.
    for (int i = 0; i < GlyphCount; ++i)
        bytes[1 + std::size_t(i)] = std::uint8_t(i * 3);
    // The first, a middle and the last entry get the extremes 0 and 255. Neither is clamped,
    // though a row has only 16 columns.
    bytes[1] = 0;
    bytes[1 + 32] = 255;
    bytes[1 + 93] = 255;

    const auto documentResult = readFont(bytes);
    ASSERT_TRUE(documentResult.has_value()) << documentResult.error().message;
    const FontDocument& document = *documentResult;
    for (int i = 0; i < GlyphCount; ++i) {
        // The file stores no codes, so they can come only from the position in the table.
        EXPECT_EQ(document.FontTable()[std::size_t(i)].Code, 33 + i);
        EXPECT_EQ(document.FontTable()[std::size_t(i)].Width, bytes[1 + std::size_t(i)]) << "entry " << i;
    }
    EXPECT_EQ(document.FontTable()[0].Width, 0);
    EXPECT_EQ(document.FontTable()[32].Code, 'A');
    EXPECT_EQ(document.FontTable()[32].Width, 255);
    EXPECT_EQ(document.FontTable()[93].Code, '~');
    EXPECT_EQ(writeFont(document), bytes);
}

TEST(FontWriteTest, UntouchedDocumentIsTheHeightByteAndZeroWidths)
{
    EXPECT_EQ(writeFont(FontDocument{}), std::vector<std::uint8_t>(95, 0));
}

// Rows beyond the height stay in the table for painting, yet the file holds only the font's rows;
// and only the low 16 bits of a slot are pixels.
TEST(FontWriteTest, WritesOnlyTheFontsRowsAndTheirLowSixteenBits)
{
    FontDocument document = patternedDocument();
    document.setHeight(2);
    // The trailer would be written after the rows, so it is emptied to make the size depend on the
    // height alone: 95 + 188 * 2 = 471.
    document.setTrailer({});

    const std::vector<std::uint8_t> bytes = writeFont(document);
    ASSERT_EQ(bytes.size(), 95u + 188u * 2u);
    EXPECT_EQ(bytes[0], 2);
    for (int i = 0; i < GlyphCount; ++i) {
        const GlyphRecord& glyph = document.FontTable()[std::size_t(i)];
        EXPECT_EQ(bytes[1 + std::size_t(i)], glyph.Width);
        for (int row = 0; row < 2; ++row) {
            const std::size_t offset = rowOffset(2, 33 + i, row);
            EXPECT_EQ(bytes[offset], glyph.Rows[std::size_t(row)] & 0xFF);
            EXPECT_EQ(bytes[offset + 1], (glyph.Rows[std::size_t(row)] >> 8) & 0xFF);
        }
    }
}

// The height byte is limited along with the rows. Were 40 written over 16 rows of data, readFont
// would refuse the file as too high.
TEST(FontWriteTest, HeightBeyondTheSlotsIsWrittenAsSixteenRows)
{
    FontDocument document = patternedDocument();
    document.setHeight(40);
    document.setTrailer({});

    const std::vector<std::uint8_t> bytes = writeFont(document);
    ASSERT_EQ(bytes.size(), 3103u);
    EXPECT_EQ(bytes[0], 16);
    // Row 15 of '~' fills the last two bytes of the file, at 3101 and 3102, so this also shows
    // that the rows reach right to the end.
    const std::uint32_t lastRow = document.FontTable()[93].Rows[15];
    EXPECT_EQ(bytes[rowOffset(16, '~', 15)], lastRow & 0xFF);
    EXPECT_EQ(bytes[rowOffset(16, '~', 15) + 1], (lastRow >> 8) & 0xFF);
}

} // namespace
