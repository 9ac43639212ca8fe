// FreeType's messages, written out as the words of reasons so that the editor can translate them,
// are FreeType's own, every one of them, as its fterrors.h gives them.

#include "FreeTypeLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FreeTypeMessage {
    FT_Error code;
    const char* message;
};

// The table of messages built the way fterrors.h describes.
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) {v, s},
#define FT_ERROR_START_LIST constexpr FreeTypeMessage FreeTypeMessages[] = {
#define FT_ERROR_END_LIST };
#include FT_ERRORS_H

TEST(FreeTypeReasonsTest, EveryErrorIsSaidInFreeTypesOwnWords)
{
    for (const FreeTypeMessage& known : FreeTypeMessages) {
        if (known.code == 0)
            continue;
        SCOPED_TRACE(known.code);
        const Reason said = freeTypeReason(known.code);
        EXPECT_EQ(said.english(), known.message);
        EXPECT_FALSE(said.Literal) << "said in words, for the editor to translate";
    }
    EXPECT_EQ(freeTypeReason(0x7FFF).english(), "unknown error");
}

} // namespace
