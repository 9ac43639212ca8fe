#include "ScratchFolder.h"

#include <sys/stat.h>

void ScratchFolderTest::SetUp()
{
    previousUmask_ = ::umask(022);
    ASSERT_TRUE(folder_.isValid()) << folder_.errorString().toStdString();
}

void ScratchFolderTest::TearDown()
{
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo)
        (*undo)();
    undo_.clear();
    ::umask(previousUmask_);
}
