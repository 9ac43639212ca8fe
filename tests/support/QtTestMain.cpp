#include "EditorSettings.h"
#include "TApplication.h"
#include "FontFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every test starts with no settings, as on a machine where the editor never ran.
class ForgetSettings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { QFile::remove(EditorSettings::standardFile()); }
};

} // namespace

int main(int argc, char** argv)
{
    // Test discovery and runs from a shell have no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the editor's own main() does, so that a save beyond the file-size limit fails instead.
    ignoreFileSizeSignal();
    testing::InitGoogleTest(&argc, argv);
    // The editor's settings, and Qt's file dialog history, go to a folder of the run's own: the
    // user's are never read or touched.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    TApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetSettings);
    return RUN_ALL_TESTS();
}
