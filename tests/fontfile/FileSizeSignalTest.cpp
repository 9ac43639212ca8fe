#include "ScratchFolder.h"

#include "FontFile.h"
#include "FileConditions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

struct SignalCase {
    const char* name;
    bool programIgnoresTheSignal;
    int endedBy;  // 0: the process lives on and sees EFBIG
};

void PrintTo(const SignalCase& param, std::ostream* out)
{
    *out << param.name;
}

class FileSizeSignalTest : public ScratchFolderTest, public ::testing::WithParamInterface<SignalCase> {};

// Writes until the limit stops it, in a child that starts with the signal at its default.
TEST_P(FileSizeSignalTest, AWriteBeyondTheLimitFailsOnlyOnceTheProgramIgnoresTheSignal)
{
    const QByteArray file = QFile::encodeName(path("BIG.DAT"));
    const bool ignores = GetParam().programIgnoresTheSignal;
    const auto outcome = runInChild(ChildConditions {false, 100}, [&file, ignores](QString* why) {
        if (ignores)
            ignoreFileSizeSignal();
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const char block[64] {};
        while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
        }
        const int error = errno;
        *why = QString::fromLocal8Bit(std::strerror(error));
        return error == EFBIG;
    });
    if (const auto* skip = std::get_if<std::string>(&outcome))
        GTEST_SKIP() << *skip;
    const ChildOutcome& child = std::get<ChildOutcome>(outcome);

    EXPECT_EQ(child.signal, GetParam().endedBy) << strsignal(child.signal);
    if (GetParam().endedBy == 0) {
        EXPECT_TRUE(child.result) << child.why.toStdString();
    }
}

// The second row shows that the child really starts with the default, which ends the process.
INSTANTIATE_TEST_SUITE_P(Dispositions, FileSizeSignalTest,
                         ::testing::Values(SignalCase {"IgnoredByTheProgram", true, 0},
                                           SignalCase {"LeftAtItsDefault", false, SIGXFSZ}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
