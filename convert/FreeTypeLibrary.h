#pragma once

// FreeType for the import: a library whose allocations are held to a budget, so that a crafted
// font cannot make FreeType take memory without bound, and FreeType's errors in words.

#include "Result.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <memory>
#include <string>

// More than any real font needs to open and render a glyph, well inside what an import may take.
inline constexpr std::size_t FreeTypeMemoryBudget = std::size_t(96) << 20;

class FreeTypeLibrary {
public:
    static Result<FreeTypeLibrary> start(std::size_t budget = FreeTypeMemoryBudget);
    FreeTypeLibrary(FreeTypeLibrary&& other) noexcept;
    FreeTypeLibrary& operator=(FreeTypeLibrary&&) = delete;
    ~FreeTypeLibrary();

    FT_Library get() const { return library_; }

    // What FreeType's allocations are counted against.
    struct Budget;

private:
    FreeTypeLibrary(std::unique_ptr<Budget> budget, std::unique_ptr<FT_MemoryRec_> memory, FT_Library library);

    std::unique_ptr<Budget> budget_;
    std::unique_ptr<FT_MemoryRec_> memory_;
    FT_Library library_ = nullptr;
};

// A face, done with when it goes; it must go before the library it came from.
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// "what: FreeType's message for error".
std::string freeTypeFailure(const char* what, FT_Error error);
