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
    FontReadStatus status;
    std::size_t expectedSize;
    int height;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

class FontRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FontRefusalTest, RefusesAndLeavesTheDocumentAsItWas)
{
    const RefusalCase& c = GetParam();
    const FontDocument before = patternedDocument();
    FontDocument document = before;

    const FontReadResult result = readFont(c.bytes, document);
    EXPECT_EQ(result.Status, c.status);
    EXPECT_FALSE(result.accepted());
    EXPECT_EQ(result.ActualSize, c.bytes.size());
    EXPECT_EQ(result.ExpectedSize, c.expectedSize);
    EXPECT_EQ(result.Height, c.height);
    EXPECT_EQ(document, before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FontRefusalTest,
    ::testing::Values(RefusalCase{"Empty", {}, FontReadStatus::Truncated, 95, 0},
                      RefusalCase{"OnlyTheHeightByte", cut(blankFont(8), 1), FontReadStatus::Truncated, 1599, 8},
                      RefusalCase{"CutInTheWidths", cut(blankFont(8), 50), FontReadStatus::Truncated, 1599, 8},
                      RefusalCase{"CutBeforeTheRows", cut(blankFont(8), 95), FontReadStatus::Truncated, 1599, 8},
                      RefusalCase{"CutInsideARow", cut(blankFont(8), 608), FontReadStatus::Truncated, 1599, 8},
                      RefusalCase{"OneByteShort", cut(blankFont(8), 1598), FontReadStatus::Truncated, 1599, 8},
                      RefusalCase{"NoRowsOneWidthShort", cut(blankFont(0), 94), FontReadStatus::Truncated, 95, 0},
                      RefusalCase{"SixteenRowsOneByteShort", cut(blankFont(16), 3102), FontReadStatus::Truncated,
                                  3103, 16},
                      RefusalCase{"HeightSeventeen", blankFont(17), FontReadStatus::HeightTooLarge, 3291, 17},
                      RefusalCase{"HeightSeventeenWithTrailer", blankFont(17, 100), FontReadStatus::HeightTooLarge,
                                  3291, 17},
                      RefusalCase{"HeightByteOnlyAndTooHigh", {255}, FontReadStatus::HeightTooLarge, 48035, 255},
                      RefusalCase{"OneByteOverTheLimit", blankFont(16, MaxFontFileSize - 3103 + 1),
                                  FontReadStatus::TooLarge, 3103, 16}));

TEST(FontReadTest, AcceptsAFileOfExactlyTheLimit)
{
    const std::vector<std::uint8_t> bytes = blankFont(16, MaxFontFileSize - 3103);
    ASSERT_EQ(bytes.size(), MaxFontFileSize);
    FontDocument document;
    ASSERT_TRUE(readFont(bytes, document).accepted());
    EXPECT_EQ(document.TrailerCount(), MaxFontFileSize - 3103);
}

// Reading over a document that has been painted beyond the new height must leave no stale pixels.
TEST(FontReadTest, ReplacesEveryRowSlotOfEveryGlyph)
{
    std::vector<std::uint8_t> bytes = blankFont(8, 5);
    for (int code = 33; code <= 126; ++code)
        for (int row = 0; row < 8; ++row) {
            bytes[rowOffset(8, code, row)] = std::uint8_t(code);
            bytes[rowOffset(8, code, row) + 1] = std::uint8_t(row | 0x40);
        }

    FontDocument document = patternedDocument();
    const FontReadResult result = readFont(bytes, document);
    ASSERT_TRUE(result.accepted());
    EXPECT_EQ(result.ActualSize, bytes.size());
    EXPECT_EQ(result.ExpectedSize, 1599u);
    EXPECT_EQ(result.Height, 8);

    EXPECT_EQ(document.FontHeight(), 8);
    for (const GlyphRecord& glyph : document.FontTable()) {
        for (int row = 0; row < 16; ++row) {
            const std::uint32_t expected = row < 8 ? std::uint32_t((row | 0x40) << 8 | glyph.Code) : 0u;
            EXPECT_EQ(glyph.Rows[std::size_t(row)], expected) << "code " << glyph.Code << " row " << row;
        }
    }
    EXPECT_EQ(document.TrailerBuffer(), trailerBytes(5));
    EXPECT_EQ(document.FontFileName(), "OLD.DAT");
    EXPECT_EQ(document.WorkingDir(), "/fonts/old");
}

TEST(FontReadTest, FontWithoutRowsClearsEveryRow)
{
    FontDocument document = patternedDocument();
    ASSERT_TRUE(readFont(blankFont(0), document).accepted());
    EXPECT_EQ(document.FontHeight(), 0);
    for (const GlyphRecord& glyph : document.FontTable())
        for (std::uint32_t slot : glyph.Rows)
            EXPECT_EQ(slot, 0u);
    EXPECT_TRUE(document.TrailerBuffer().empty());
}

} // namespace
