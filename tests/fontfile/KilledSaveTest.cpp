// A save killed at every call it makes of the system, just before the call and just after, in a
// child process: the next load gives the old font or the new one, whole, on every name, and
// once a save has run in the folder nothing of the dead one is left. Rounds are counted, not timed.

#include "FontFile.h"
#include "RecordingPlatform.h"
#include "SaveFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

struct KillCase {
    const char* name;
    std::size_t oldSize;  // 0: no file there yet
    bool secondName;
    std::size_t newSize;
};

void PrintTo(const KillCase& c, std::ostream* out)
{
    *out << c.name;
}

enum class Moment { Before, After };

class KilledSaveTest : public SaveFolderTest, public ::testing::WithParamInterface<KillCase> {
protected:
    Bytes oldFont() const { return savePattern(GetParam().oldSize, 1); }
    Bytes newFont() const { return savePattern(GetParam().newSize, 2); }

    void arrange()
    {
        clearFolder();
        if (GetParam().oldSize > 0)
            writeBytes(path("FONT.DAT"), oldFont());
        if (GetParam().secondName)
            linkTo(path("FONT.DAT"), path("OTHER.DAT"));
    }

    // Saves in a child that kills itself at the call; true when the child was killed, false when
    // the save was over before it reached that call.
    bool saveKilledAt(int call, Moment moment)
    {
        const Bytes bytes = newFont();
        const std::filesystem::path target = path("FONT.DAT");
        const pid_t child = ::fork();
        if (child == 0) {
            RecordingPlatform system;
            const auto die = [] { ::raise(SIGKILL); };
            system.setHook({call, moment == Moment::Before ? die : std::function<void()>(),
                            moment == Moment::After ? die : std::function<void()>(), false, {}});
            const bool saved = writeFileSafely(target, bytes, OnExisting::Replace, system).has_value();
            ::_exit(saved ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed without a kill";
            return false;
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return true;
    }

    void expectOneWholeFont()
    {
        const auto loaded = readFontFile(path("FONT.DAT"));
        if (GetParam().oldSize == 0 && !loaded)
            return;
        ASSERT_TRUE(loaded.has_value()) << loaded.error().message;
        EXPECT_TRUE(loaded->bytes == oldFont() || loaded->bytes == newFont())
            << loaded->bytes.size() << " bytes of neither font";
        if (GetParam().secondName) {
            EXPECT_EQ(readBytes(path("OTHER.DAT")), loaded->bytes) << "the two names differ";
        }
    }

    void expectNothingLeftAfterASave()
    {
        ASSERT_TRUE(writeFileSafely(path("ANOTHER.DAT"), newFont()).has_value());
        std::vector<std::string> names = namesIn(folder());
        std::erase(names, "ANOTHER.DAT");
        std::erase(names, "OTHER.DAT");
        std::erase(names, "FONT.DAT");
        EXPECT_TRUE(names.empty()) << names.size() << " left, the first " << names.front();
    }
};

TEST_P(KilledSaveTest, AtEveryCallLeavesTheOldFontOrTheNewOneAndNothingElse)
{
    arrange();
    const RecordingPlatform counted;
    ASSERT_TRUE(writeFileSafely(path("FONT.DAT"), newFont(), OnExisting::Replace, counted).has_value());
    int rounds = 0;
    for (const Moment moment : {Moment::Before, Moment::After}) {
        for (int call = 0;; ++call) {
            SCOPED_TRACE((moment == Moment::Before ? "before call " : "after call ") + std::to_string(call));
            arrange();
            if (!saveKilledAt(call, moment))
                break;
            ++rounds;
            expectOneWholeFont();
            expectNothingLeftAfterASave();
            if (HasFailure())
                return;
        }
    }
    // Every call of an uninterrupted save was reached, both ways.
    EXPECT_EQ(rounds, 2 * counted.calls());
}

INSTANTIATE_TEST_SUITE_P(Saves, KilledSaveTest,
                         ::testing::Values(KillCase {"NewFile", 0, false, 3103}, KillCase {"ReplacedFile", 3103, false, 1599},
                                           KillCase {"TwoNamesShorter", 3103, true, 1599},
                                           KillCase {"TwoNamesLonger", 1599, true, 3103 + 200000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
