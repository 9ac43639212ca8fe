#pragma once

// Fonts that Debian packages install (scripts/setup.sh installs them for the tests).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace debianfonts {

inline const std::string Misc = "/usr/share/fonts/X11/misc/";
inline const std::string Fixed9x15 = Misc + "9x15.pcf.gz";         // xfonts-base
inline const std::string Fixed8x13 = Misc + "8x13.pcf.gz";         // xfonts-base
inline const std::string Fixed6x13 = Misc + "6x13.pcf.gz";         // xfonts-base
inline const std::string Terminus16 = Misc + "ter-u16n_unicode.pcf.gz";  // xfonts-terminus
inline const std::string DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // fonts-dejavu-core

} // namespace debianfonts

// Skips the test, saying which package is missing, when a font is not installed.
#define SKIP_WITHOUT_FONT(path)                                                                      \
    do {                                                                                             \
        if (!std::filesystem::exists(path))                                                          \
            GTEST_SKIP() << (path) << " is not installed (scripts/setup.sh installs its package)";   \
    } while (false)
