#include "FontFile.h"
#include "ScratchSettings.h"
#include "TApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery and runs from a shell have no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the editor's own main() does, so that a save beyond the file-size limit fails instead.
    ignoreFileSizeSignal();
    testing::InitGoogleTest(&argc, argv);
    const ScratchSettings settings;
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
