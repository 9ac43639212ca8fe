// Reader invariants checked on every input: a refused file is refused for a reason its bytes
// show, an accepted one is written back byte for byte and reads again into the same document.

#include "FontFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

// Aborts rather than returning a failure, because libFuzzer keeps an input as a finding only when
// the process dies on it.
void require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "font reader invariant broken: %s\n", what);
    std::abort();
}

// Slot i must carry the code FirstCode + i. Rows below the height may use only their low 16 bits,
// and rows from the height on must be zero.
bool holdsOnlyTheFontsRows(const FontDocument& document)
{
    for (std::size_t i = 0; i < document.FontTable().size(); ++i) {
        const GlyphRecord& glyph = document.FontTable()[i];
        if (glyph.Code != std::size_t(FirstCode) + i)
            return false;
        for (std::size_t row = 0; row < glyph.Rows.size(); ++row) {
            // At height 9, rows 0 to 8 may hold up to 0xFFFF, while row 9 and later must be 0.
            const std::uint32_t limit = row < std::size_t(document.FontHeight()) ? 0xFFFFu : 0u;
            if (glyph.Rows[row] > limit)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    const auto read = readFont(input);
    // Empty input has no height byte to read, so 0 stands in and the size test alone has to
    // justify the refusal.
    const int height = size == 0 ? 0 : input[0];
    if (!read) {
        require(read.error().kind != ErrorKind::Failed && !read.error().message.empty(), "a refusal without its kind");
        // This condition is the exact opposite of the one required after acceptance, so the two
        // together pin down the accepted set in both directions.
        require(height > MaxFontHeight || size < fontSizeWithoutTrailer(height) || size > MaxFontFileSize,
                "refused a file it should accept");
        return 0;
    }
    const FontDocument& document = *read;

    require(height <= MaxFontHeight && size >= fontSizeWithoutTrailer(height) && size <= MaxFontFileSize,
            "accepted a file it should refuse");
    require(document.FontHeight() == height, "the height differs from the height byte");
    require(document.FontFileName().empty() && document.WorkingDir().empty(), "reading made up a file name");
    require(holdsOnlyTheFontsRows(document), "codes or rows beyond the height were not rewritten");

    const std::vector<std::uint8_t> written = writeFont(document);
    // The comparison covers length as well as content, so a dropped or added trailer byte fails
    // here too.
    require(std::ranges::equal(written, input), "writing the read document does not give the input back");

    const auto again = readFont(written);
    require(again.has_value(), "the written bytes were refused");
    require(*again == document, "reading the written bytes gives another document");
    return 0;
}
