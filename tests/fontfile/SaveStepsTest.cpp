// The steps of a save in the order that keeps a whole font whatever stops it, as the file library
// asks the system for them, on either platform; and a save failed at each of its steps in turn.
// Standard C++ only: the Windows suite runs these too.

#include "FontFile.h"
#include "RecordingPlatform.h"
#include "SaveFolder.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

struct StepsCase {
    const char* name;
    Bytes before;             // the target's content before the save; empty: no target
    bool secondName = false;  // the target has another name, so it is rewritten in place
    Bytes saved;
    OnExisting onExisting = OnExisting::Replace;
    std::vector<std::string> steps;
};

void PrintTo(const StepsCase& c, std::ostream* out)
{
    *out << c.name;
}

// One write in several chunks is still one step of the order.
std::vector<std::string> withoutRepeats(const std::vector<std::string>& steps)
{
    std::vector<std::string> once;
    for (const std::string& step : steps)
        if (once.empty() || once.back() != step)
            once.push_back(step);
    return once;
}

const Bytes OldFont = savePattern(95 + 188 * 16, 1);
const Bytes NewFont = savePattern(95 + 188 * 8, 2);
const Bytes LongerFont = savePattern(95 + 188 * 16 + 70000, 3);

const StepsCase stepsCases[] = {
    {"NewFile", {}, false, NewFont, OnExisting::Replace,
     {"create temporary", "write temporary", "sync temporary", "rename temporary over target", "sync folder"}},
    // Without --force the name must still be free at the rename itself.
    {"NewFileNeverReplacing", {}, false, NewFont, OnExisting::Refuse,
     {"create temporary", "write temporary", "sync temporary", "rename temporary onto free target", "sync folder"}},
    // The new file is whole and synced before the lock, and the lock held at the rename.
    {"ReplacedFile", OldFont, false, NewFont, OnExisting::Replace,
     {"create temporary", "write temporary", "give temporary the target's attributes", "sync temporary", "lock target",
      "rename temporary over target", "sync folder"}},
    // The record is whole, synced and named before the first byte of the target changes, and goes
    // only once the target is complete and synced.
    {"FileWithTwoNamesShorter", OldFont, true, NewFont, OnExisting::Replace,
     {"lock target", "create temporary", "write temporary", "sync temporary", "rename temporary onto free record",
      "sync folder", "write target", "set the length of target", "sync target", "remove record", "sync folder"}},
    {"FileWithTwoNamesLonger", OldFont, true, LongerFont, OnExisting::Replace,
     {"lock target", "create temporary", "write temporary", "sync temporary", "rename temporary onto free record",
      "sync folder", "write target", "set the length of target", "sync target", "remove record", "sync folder"}},
};

class SaveStepsTest : public SaveFolderTest, public ::testing::WithParamInterface<StepsCase> {
protected:
    void arrange()
    {
        if (!GetParam().before.empty())
            writeBytes(target(), GetParam().before);
        if (GetParam().secondName)
            linkTo(target(), otherName());
    }
    std::filesystem::path target() const { return path("FONT.DAT"); }
    std::filesystem::path otherName() const { return path("OTHER.DAT"); }
    // What the folder must hold once a save is over, whatever became of it.
    std::vector<std::string> namesAfter() const
    {
        if (GetParam().secondName)
            return {"FONT.DAT", "OTHER.DAT"};
        return {"FONT.DAT"};
    }
};

TEST_P(SaveStepsTest, AreDoneInTheOrderThatKeepsAWholeFont)
{
    arrange();
    const RecordingPlatform system;

    const auto saved = writeFileSafely(target(), GetParam().saved, GetParam().onExisting, system);

    ASSERT_TRUE(saved.has_value()) << saved.error().message;
    EXPECT_EQ(withoutRepeats(system.steps()), GetParam().steps);
    EXPECT_EQ(readBytes(target()), GetParam().saved);
    EXPECT_EQ(namesIn(folder()), namesAfter());
}

// Each step failing in turn: the save says so and leaves the old font or the new one, whole, on
// every name; what it leaves beside it goes with the next load and save.
TEST_P(SaveStepsTest, FailedAtAnyStepLeavesTheOldFontOrTheNewOneWhole)
{
    int rounds = 0;
    for (int call = 0;; ++call) {
        SCOPED_TRACE("call " + std::to_string(call));
        clearFolder();
        arrange();
        RecordingPlatform system;
        system.setHook({call, {}, {}, true, {}});

        const auto saved = writeFileSafely(target(), GetParam().saved, GetParam().onExisting, system);
        if (call >= system.calls()) {
            ASSERT_TRUE(saved.has_value()) << saved.error().message;
            break;
        }
        ++rounds;
        EXPECT_TRUE(saved || !saved.error().message.empty());
        const auto loaded = readFontFile(target());
        if (GetParam().before.empty() && !loaded)
            continue;
        ASSERT_TRUE(loaded.has_value()) << loaded.error().message;
        EXPECT_TRUE(loaded->bytes == GetParam().before || loaded->bytes == GetParam().saved)
            << loaded->bytes.size() << " bytes of neither font";
        if (saved) {
            EXPECT_EQ(loaded->bytes, GetParam().saved);
        }
        if (GetParam().secondName) {
            EXPECT_EQ(readBytes(otherName()), loaded->bytes);
        }
        ASSERT_TRUE(writeFileSafely(target(), loaded->bytes).has_value());
        EXPECT_EQ(namesIn(folder()), namesAfter());
    }
    EXPECT_GE(rounds, int(GetParam().steps.size()));
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveStepsTest, ::testing::ValuesIn(stepsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing of the longer old font may stay after the shorter new one, on either name.
TEST_F(SaveFolderTest, AShorterFontWrittenInPlaceLeavesNothingOfTheLongerOne)
{
    writeBytes(path("FONT.DAT"), LongerFont);
    linkTo(path("FONT.DAT"), path("OTHER.DAT"));

    const auto saved = writeFileSafely(path("FONT.DAT"), NewFont);

    ASSERT_TRUE(saved.has_value()) << saved.error().message;
    EXPECT_EQ(readBytes(path("FONT.DAT")), NewFont);
    EXPECT_EQ(readBytes(path("OTHER.DAT")), NewFont);
}

// A name taken between the check and the rename is left alone when the save may not replace.
TEST_F(SaveFolderTest, ANameTakenJustBeforeTheRenameIsNotReplacedWhenReplacingIsNotAllowed)
{
    RecordingPlatform system;
    const std::filesystem::path target = path("NEW.DAT");
    system.setHook({-1, [&] { writeBytes(target, OldFont); }, {}, false, "rename temporary onto free target"});

    const auto saved = writeFileSafely(target, NewFont, OnExisting::Refuse, system);

    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().kind, ErrorKind::AlreadyExists) << saved.error().message;
    EXPECT_EQ(readBytes(target), OldFont);
    EXPECT_EQ(namesIn(folder()), std::vector<std::string> {"NEW.DAT"});
}

// Memory that runs out at any step is a failure of its kind, not an exception, and leaves the old
// font and nothing beside it.
TEST_F(SaveFolderTest, RunningOutOfMemoryAtAnyStepIsAFailureOfItsKind)
{
    for (const std::string step : {"create temporary", "write temporary", "lock target", "rename temporary over target"}) {
        SCOPED_TRACE(step);
        clearFolder();
        writeBytes(path("FONT.DAT"), OldFont);
        RecordingPlatform system;
        system.setHook({-1, [] { throw std::bad_alloc(); }, {}, false, step});

        const auto saved = writeFileSafely(path("FONT.DAT"), NewFont, OnExisting::Replace, system);

        ASSERT_FALSE(saved.has_value());
        EXPECT_EQ(saved.error().kind, ErrorKind::OutOfMemory) << saved.error().message;
        EXPECT_EQ(readBytes(path("FONT.DAT")), OldFont);
        EXPECT_EQ(namesIn(folder()), std::vector<std::string> {"FONT.DAT"});
    }
}

} // namespace
