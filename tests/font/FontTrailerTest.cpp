/*
 * Checks that the bytes after the glyph data survive a read and a write unchanged. The
 * parameterized test builds a blank font of a given height and trailer size, reads it, compares
 * the trailer with the expected bytes and requires the document to write back to the same bytes. A
 * separate test pins down where the trailer starts when the height is zero, by planting marker
 * bytes on both sides of the boundary.
 */
#include "FontBytes.h"

#include "FontFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

using namespace fontbytes;

namespace {

struct TrailerCase {
    int height;
    std::size_t size;
};

// GoogleTest finds this function by argument-dependent lookup and uses its text to describe the
// parameter of a failing case.
void PrintTo(const TrailerCase& c, std::ostream* os) { *os << "height " << c.height << " trailer " << c.size; }

class FontTrailerTest : public ::testing::TestWithParam<TrailerCase> {};

// The trailer is kept whole, however long: a save must never cut bytes the editor does not understand.
TEST_P(FontTrailerTest, TrailerComesBackUnchanged)
{
    const TrailerCase c = GetParam();
    const std::vector<std::uint8_t> bytes = blankFont(c.height, c.size);

    const auto documentResult = readFont(bytes);
    ASSERT_TRUE(documentResult.has_value()) << documentResult.error().message;
    const FontDocument& document = *documentResult;
    EXPECT_EQ(document.TrailerCount(), c.size);
    EXPECT_EQ(document.TrailerBuffer(), trailerBytes(c.size));
    EXPECT_EQ(writeFont(document), bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontTrailerTest,
                         ::testing::Values(TrailerCase{8, 0}, TrailerCase{8, 1}, TrailerCase{8, 8193},
                                           TrailerCase{8, 9000}, TrailerCase{0, 1}, TrailerCase{0, 9000},
                                           TrailerCase{16, 8193}));

TEST(FontTrailerTest, WithoutRowsTheTrailerBeginsRightAfterTheWidths)
{
    std::vector<std::uint8_t> bytes = blankFont(0);
    // With height 0 there are no row bytes: byte 0 is the height and bytes 1 to 94 are the widths.
    // Index 94 is therefore the width of the last glyph, number 93, and the bytes pushed next open
    // the trailer.
    bytes[94] = 0x11;
    bytes.push_back(0x22);
    bytes.push_back(0x33);

    const auto documentResult = readFont(bytes);
    ASSERT_TRUE(documentResult.has_value()) << documentResult.error().message;
    const FontDocument& document = *documentResult;
    EXPECT_EQ(document.FontTable()[93].Width, 0x11);
    EXPECT_EQ(document.TrailerBuffer(), (std::vector<std::uint8_t>{0x22, 0x33}));
}

} // namespace
