// Reader invariants checked on every input: a refused file changes nothing, an accepted one is
// written back byte for byte and reads again into the same document.

#include "FontFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

void require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "font reader invariant broken: %s\n", what);
    std::abort();
}

// Nothing in it is zero, so that any field a read forgets to set, or sets on refusal, stands out.
FontDocument makePatternedDocument()
{
    GlyphTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        GlyphRecord& glyph = table[i];
        glyph.Code = std::uint16_t(0x5A00 + i);
        glyph.Width = std::uint8_t(0xC3 ^ i);
        for (std::size_t row = 0; row < glyph.Rows.size(); ++row)
            glyph.Rows[row] = 0xA5A50000u | std::uint32_t(i << 4 | row) | 0x8000u;
    }
    FontDocument document;
    document.replaceFont(table, 13, {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x01});
    document.setFileName("/pattern/dir", "PATTERN.DAT");
    return document;
}

const FontDocument& patternedDocument()
{
    static const FontDocument document = makePatternedDocument();
    return document;
}

bool holdsOnlyTheFontsRows(const FontDocument& document)
{
    for (std::size_t i = 0; i < document.FontTable().size(); ++i) {
        const GlyphRecord& glyph = document.FontTable()[i];
        if (glyph.Code != std::size_t(FirstCode) + i)
            return false;
        for (std::size_t row = 0; row < glyph.Rows.size(); ++row) {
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
    const FontDocument& before = patternedDocument();

    FontDocument document = before;
    const FontReadResult result = readFont(input, document);
    require(result.ActualSize == size, "the result reports another size than was given");
    if (!result.accepted()) {
        require(document == before, "a refused file changed the document");
        return 0;
    }

    require(result.Height <= MaxFontHeight && size >= result.ExpectedSize && size <= MaxFontFileSize,
            "accepted a file it should refuse");
    require(document.FontHeight() == result.Height, "the height differs from the height byte");
    require(document.FontFileName() == before.FontFileName() && document.WorkingDir() == before.WorkingDir(),
            "reading changed the file name or the working folder");
    require(holdsOnlyTheFontsRows(document), "codes or rows beyond the height were not rewritten");

    const std::vector<std::uint8_t> written = writeFont(document);
    require(std::ranges::equal(written, input), "writing the read document does not give the input back");

    FontDocument again = before;
    require(readFont(written, again).accepted(), "the written bytes were refused");
    require(again == document, "reading the written bytes gives another document");
    return 0;
}
