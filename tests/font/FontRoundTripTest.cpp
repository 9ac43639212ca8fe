/*
 * Checks on 300 generated fonts that writing and reading undo each other in both directions. Each
 * pass first writes a random document and reads it back, then fills a buffer of the same length
 * with arbitrary bytes, reads that and writes it again. The first half needs documents in the form
 * a read yields, while the second needs only a length that agrees with the height in the first
 * byte.
 */
#include "FontFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Documents such as a read produces: codes by position, no bits above the row, no rows beyond the height.
FontDocument randomDocument(std::mt19937& random)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::uint32_t> word(0, 0xFFFF);
    std::uniform_int_distribution<std::size_t> trailerSize(0, 10000);

    const int height = std::uniform_int_distribution<int>(0, 16)(random);
    GlyphTable table{};
    for (int i = 0; i < GlyphCount; ++i) {
        GlyphRecord& glyph = table[std::size_t(i)];
        glyph.Code = std::uint16_t(33 + i);
        glyph.Width = std::uint8_t(byte(random));
        for (int row = 0; row < height; ++row)
            glyph.Rows[std::size_t(row)] = word(random);
    }
    // About one document in four gets no trailer, a case that a uniform size up to 10000 would
    // hardly ever produce.
    std::vector<std::uint8_t> trailer(random() % 4 == 0 ? 0 : trailerSize(random));
    for (std::uint8_t& b : trailer)
        b = std::uint8_t(byte(random));
    FontDocument document;
    document.replaceFont(table, std::uint8_t(height), std::move(trailer));
    return document;
}

TEST(FontRoundTripTest, ReadOfWriteAndWriteOfReadGiveBackWhatWentIn)
{
    // The fixed seed repeats the same sequence on every run, so a document number in a failure
    // message can be reproduced.
    std::mt19937 random(20240611);
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("document " + std::to_string(n));
        const FontDocument original = randomDocument(random);

        const std::vector<std::uint8_t> bytes = writeFont(original);
        ASSERT_EQ(bytes.size(), fontSizeWithoutTrailer(original.FontHeight()) + original.TrailerCount());
        const auto readResult = readFont(bytes);
        ASSERT_TRUE(readResult.has_value()) << readResult.error().message;
        const FontDocument& read = *readResult;
        EXPECT_EQ(read, original);

        // Arbitrary bytes of a valid length, not only those a write produces.
        std::vector<std::uint8_t> file(bytes.size());
        for (std::uint8_t& b : file)
            b = std::uint8_t(random());
        // Byte 0 is the height, which decides how many row bytes must follow, so a random value
        // here could demand more bytes than the buffer has.
        file[0] = original.FontHeight();
        const auto fromFileResult = readFont(file);
        ASSERT_TRUE(fromFileResult.has_value()) << fromFileResult.error().message;
        const FontDocument& fromFile = *fromFileResult;
        EXPECT_EQ(writeFont(fromFile), file);
    }
}

} // namespace
