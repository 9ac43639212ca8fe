#pragma once

#include "EditorSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// The editor's settings, Qt's file dialog history and the recovery copies, in a folder of the run's
// own that every test starts without: the user's are never read or touched, and each test starts
// as on a machine where the editor never ran (the tests of recovery make their own folder of
// copies). Made before the application object, after GoogleTest's set-up.
class ScratchSettings {
public:
    ScratchSettings()
    {
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", folder_.path().toLocal8Bit());
        testing::UnitTest::GetInstance()->listeners().Append(new ForgetSettings);
    }

private:
    class ForgetSettings : public testing::EmptyTestEventListener {
        void OnTestStart(const testing::TestInfo&) override { QFile::remove(EditorSettings::standardFile()); }
    };

    QTemporaryDir folder_;
};
