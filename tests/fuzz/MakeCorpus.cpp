// Writes the seed inputs of the font reader's fuzzer into the folder given as its argument.
// The bytes are laid out here by hand, not by the writer under test, so that a fault in it cannot shape the seeds.

#include "SeedFolder.h"

#include <cstddef>
#include <cstdint>

namespace {

Bytes font(int height, std::size_t trailerSize)
{
    Bytes bytes;
    bytes.push_back(std::uint8_t(height));
    for (int i = 0; i < 94; ++i)
        bytes.push_back(std::uint8_t(1 + i % 16));
    for (int glyph = 0; glyph < 94; ++glyph) {
        for (int row = 0; row < height; ++row) {
            // A diagonal stroke, different in each glyph, so rows are neither empty nor alike.
            const unsigned word = (0x8000u >> ((row + glyph) % 16)) | (0x0001u << (glyph % 16));
            bytes.push_back(std::uint8_t(word));
            bytes.push_back(std::uint8_t(word >> 8));
        }
    }
    for (std::size_t i = 0; i < trailerSize; ++i)
        bytes.push_back(std::uint8_t(i * 31 + 7));
    return bytes;
}

Bytes cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    return writeSeedFolder(argc, argv, {
        {"height00", font(0, 0)},
        {"height00-trailer", font(0, 12)},
        {"height01", font(1, 0)},
        {"height01-trailer", font(1, 3)},
        {"height08", font(8, 0)},
        {"height08-trailer", font(8, 64)},
        {"height16", font(16, 0)},
        {"height16-long-trailer", font(16, 8194)},
        {"refused-empty", {}},
        {"refused-height17", font(17, 0)},
        {"refused-cut-in-rows", cut(font(8, 0), 1598)},
        {"refused-cut-in-widths", cut(font(8, 0), 40)},
    });
}
