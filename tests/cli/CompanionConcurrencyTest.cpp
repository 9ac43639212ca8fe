// The companion's import and the editor's save (the file library's) onto one font file with two
// names at the same moment, while it is loaded: whichever came last, the file is one whole font.

#include "CompanionFixture.h"

#include "FontFile.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST_F(CompanionTest, ImportsAndTheEditorsSaveOntoOneLinkedFileEachLeaveOneWholeFont)
{
    // Large trailers make every save many writes long.
    write("A.DAT", writeFont(gameLikeFont(16, 900 * 1024)));
    write("B.DAT", writeFont(gameLikeFont(8, 300 * 1024)));
    const FontDocument edited = gameLikeFont(12, 600 * 1024);
    std::vector<Bytes> wholeFonts;
    for (const char* source : {"A.DAT", "B.DAT"}) {
        const ProgramRun once = run({"import", source, "-o", std::string("ONCE-") + source});
        ASSERT_EQ(once.ExitCode, 0) << once.Stderr;
        wholeFonts.push_back(read(std::string("ONCE-") + source));
    }
    wholeFonts.push_back(writeFont(edited));
    write("FONT.DAT", writeFont(gameLikeFont(4, 0)));
    ASSERT_EQ(::link(path("FONT.DAT").c_str(), path("OTHER.DAT").c_str()), 0);
    const auto isWhole = [&wholeFonts](const Bytes& bytes) {
        return std::find(wholeFonts.begin(), wholeFonts.end(), bytes) != wholeFonts.end();
    };

    std::atomic<bool> running = true;
    std::mutex problemsMutex;
    std::vector<std::string> problems;
    const auto note = [&](std::string problem) {
        const std::lock_guard lock(problemsMutex);
        problems.push_back(std::move(problem));
    };
    std::atomic<int> imports = 0;
    const auto importRepeatedly = [&](std::string source) {
        while (running) {
            const ProgramRun result = run({"import", source, "-o", "FONT.DAT", "--force"});
            if (result.ExitCode != 0)
                note("import " + source + ": " + result.Stderr);
            ++imports;
        }
    };
    std::atomic<int> saves = 0;
    const auto saveRepeatedly = [&] {
        while (running) {
            if (const auto saved = saveFontFile(path("FONT.DAT"), edited); !saved)
                note("save: " + saved.error().message);
            ++saves;
        }
    };
    const auto loadRepeatedly = [&] {
        while (running) {
            const auto loaded = readFontFile(path("FONT.DAT"));
            if (!loaded)
                note("load: " + loaded.error().message);
            else if (!isWhole(loaded->bytes) && loaded->bytes != writeFont(gameLikeFont(4, 0)))
                note("load: " + std::to_string(loaded->bytes.size()) + " bytes of no font saved");
        }
    };
    std::vector<std::thread> threads;
    threads.emplace_back(importRepeatedly, "A.DAT");
    threads.emplace_back(importRepeatedly, "B.DAT");
    threads.emplace_back(saveRepeatedly);
    threads.emplace_back(loadRepeatedly);
    // Enough rounds of each writer to overlap many times, however slow the machine; the deadline
    // only keeps a machine that cannot run them at all from waiting for ever.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while ((imports < 10 || saves < 10) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    running = false;
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
    EXPECT_GT(imports.load(), 4);
    EXPECT_GT(saves.load(), 4);
    EXPECT_TRUE(isWhole(read("FONT.DAT"))) << "FONT.DAT is " << read("FONT.DAT").size() << " bytes of no font saved";
    EXPECT_EQ(read("OTHER.DAT"), read("FONT.DAT")) << "the second name lost the font";
}

} // namespace
