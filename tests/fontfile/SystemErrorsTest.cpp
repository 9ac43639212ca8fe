// The system's reasons, written out as the words of reasons so that the editor can translate
// them, are the C library's own English whatever the locale, as the companion always printed them.

#include "PosixPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

TEST(SystemErrorsTest, AreTheCLibrarysOwnEnglishDescriptions)
{
    int inWords = 0;
    for (int error = 1; error < 134; ++error) {
        const char* description = ::strerrordesc_np(error);
        if (description == nullptr)
            continue;
        SCOPED_TRACE(error);
        const Reason said = platform::posix::systemError(error);
        EXPECT_EQ(said.english(), description);
        inWords += said.Literal ? 0 : 1;
    }
    // Those a load or a save meets are in words, for the editor to translate.
    for (const int common : {EACCES, ENOENT, ENOSPC, EROFS, EISDIR, ENOTDIR, EFBIG, EDQUOT, ELOOP, ENAMETOOLONG})
        EXPECT_FALSE(platform::posix::systemError(common).Literal) << common;
    EXPECT_GE(inWords, 40);
}

} // namespace
