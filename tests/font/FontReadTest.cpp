/*
 * Checks which files readFont accepts and what it makes of them. Refused files are compared by
 * error kind and by the exact message, which names the size found and the size the height byte
 * calls for. Accepted files cover the largest size allowed, a font with each stored row filled and
 * a font without rows. Nearly all the input grows out of blankFont, cut short, lengthened by a
 * trailer or filled in through rowOffset.
 */
#include "FontBytes.h"

#include "FontFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using namespace fontbytes;

namespace {

struct RefusalCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
    ErrorKind kind;
    std::string reason;  // what the companion shows
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Works on its own copy, so the source stays whole. The size must not be above the length, because
// resize would then add zero bytes instead of cutting.
std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

class FontRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FontRefusalTest, RefusesWithItsKindAndReason)
{
    const RefusalCase& c = GetParam();

    const auto read = readFont(c.bytes);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().kind, c.kind);
    EXPECT_EQ(read.error().message, c.reason);
}

// The cases also fix the order of the checks: a single byte of 255 is refused for its height and
// not as truncated, so the height is judged before the length it would need. An empty file counts
// as height 0. The cut at 608 leaves one byte of the first row of 'A', which starts at 607. The
// last case has a valid height and all its rows, so only the size, one byte over, can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Files, FontRefusalTest,
    ::testing::Values(
        RefusalCase{"Empty", {}, ErrorKind::Truncated, "truncated: 0 bytes, but the height 0 needs 95"},
        RefusalCase{"OnlyTheHeightByte", cut(blankFont(8), 1), ErrorKind::Truncated, "truncated: 1 bytes, but the height 8 needs 1599"},
        RefusalCase{"CutInTheWidths", cut(blankFont(8), 50), ErrorKind::Truncated, "truncated: 50 bytes, but the height 8 needs 1599"},
        RefusalCase{"CutBeforeTheRows", cut(blankFont(8), 95), ErrorKind::Truncated, "truncated: 95 bytes, but the height 8 needs 1599"},
        RefusalCase{"CutInsideARow", cut(blankFont(8), 608), ErrorKind::Truncated, "truncated: 608 bytes, but the height 8 needs 1599"},
        RefusalCase{"OneByteShort", cut(blankFont(8), 1598), ErrorKind::Truncated, "truncated: 1598 bytes, but the height 8 needs 1599"},
        RefusalCase{"NoRowsOneWidthShort", cut(blankFont(0), 94), ErrorKind::Truncated, "truncated: 94 bytes, but the height 0 needs 95"},
        RefusalCase{"SixteenRowsOneByteShort", cut(blankFont(16), 3102), ErrorKind::Truncated, "truncated: 3102 bytes, but the height 16 needs 3103"},
        RefusalCase{"HeightSeventeen", blankFont(17), ErrorKind::HeightTooLarge, "height 17 is above 16"},
        RefusalCase{"HeightSeventeenWithTrailer", blankFont(17, 100), ErrorKind::HeightTooLarge, "height 17 is above 16"},
        RefusalCase{"HeightByteOnlyAndTooHigh", {255}, ErrorKind::HeightTooLarge, "height 255 is above 16"},
        RefusalCase{"OneByteOverTheLimit", blankFont(16, MaxFontFileSize - 3103 + 1), ErrorKind::TooLarge, "larger than 16 MiB"}));

// The limit itself is still allowed. A font of 16 rows takes 3103 bytes, and the rest is trailer,
// which has to be kept in full.
TEST(FontReadTest, AcceptsAFileOfExactlyTheLimit)
{
    const std::vector<std::uint8_t> bytes = blankFont(16, MaxFontFileSize - 3103);
    ASSERT_EQ(bytes.size(), MaxFontFileSize);
    const auto document = readFont(bytes);
    ASSERT_TRUE(document.has_value()) << document.error().message;
    EXPECT_EQ(document->TrailerCount(), MaxFontFileSize - 3103);
}

// Rows the file does not store are off, whatever the file holds after them.
TEST(FontReadTest, ReadsEveryRowSlotOfEveryGlyph)
{
    std::vector<std::uint8_t> bytes = blankFont(8, 5);
    for (int code = 33; code <= 126; ++code)
        for (int row = 0; row < 8; ++row) {
            // The low byte names the glyph and the high byte the row, so each word is unique and a
            // misplaced row shows where it came from: row 3 of 'A' is 0x4341. The 0x40 keeps the
            // high byte of row 0 from being zero.
            bytes[rowOffset(8, code, row)] = std::uint8_t(code);
            bytes[rowOffset(8, code, row) + 1] = std::uint8_t(row | 0x40);
        }

    const auto read = readFont(bytes);
    ASSERT_TRUE(read.has_value()) << read.error().message;
    const FontDocument& document = *read;

    EXPECT_EQ(document.FontHeight(), 8);
    for (const GlyphRecord& glyph : document.FontTable()) {
        // Goes on past the height to all 16 slots. The five trailer bytes follow directly after
        // row 7 of '~', so a reader that went too far would put them into its row 8.
        for (int row = 0; row < 16; ++row) {
            const std::uint32_t expected = row < 8 ? std::uint32_t((row | 0x40) << 8 | glyph.Code) : 0u;
            EXPECT_EQ(glyph.Rows[std::size_t(row)], expected) << "code " << glyph.Code << " row " << row;
        }
    }
    EXPECT_EQ(document.TrailerBuffer(), trailerBytes(5));
    // readFont is given bytes alone, so it has no file name to set.
    EXPECT_EQ(document.FontFileName(), "");
}

// A file of 95 bytes is complete at height 0: there are no rows to read, and the table must come
// out blank instead of the font being refused.
TEST(FontReadTest, FontWithoutRowsClearsEveryRow)
{
    const auto document = readFont(blankFont(0));
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->FontHeight(), 0);
    for (const GlyphRecord& glyph : document->FontTable())
        for (std::uint32_t slot : glyph.Rows)
            EXPECT_EQ(slot, 0u);
    EXPECT_TRUE(document->TrailerBuffer().empty());
}

} // namespace
