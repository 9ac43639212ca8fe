// dravik-font killed at each system call of a save, stopped by a signal, racing another save for a
// name, writing to a full disk or a closed pipe, short of memory, and handed links it must not
// follow: never a torn font, a stray file, a replaced file it was not to replace, or a failure
// reported as success.

#include "CompanionFixture.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;

// How a started program is set up beyond its arguments.
struct Start {
    std::string folder;
    int output = -1;  // its standard output; /dev/null when none is given
    bool ignorePipeSignal = false;
    std::optional<rlim_t> memoryLimit;
};

struct Ended {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string errors;
};

class Started {
public:
    Started(const std::vector<std::string>& command, const Start& start)
    {
        int errors[2];
        if (::pipe2(errors, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(start.output >= 0 ? start.output : ::open("/dev/null", O_WRONLY), 1);
            ::dup2(errors[1], 2);
            if (::chdir(start.folder.c_str()) != 0)
                ::_exit(126);
            std::signal(SIGPIPE, start.ignorePipeSignal ? SIG_IGN : SIG_DFL);
            if (start.memoryLimit) {
                const rlimit limit {*start.memoryLimit, *start.memoryLimit};
                ::setrlimit(RLIMIT_AS, &limit);
            }
            std::vector<char*> argv;
            for (const std::string& part : command)
                argv.push_back(const_cast<char*>(part.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(errors[1]);
        errors_ = errors[0];
    }
    ~Started()
    {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (errors_ >= 0)
            ::close(errors_);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    void signal(int number) const { ::kill(pid_, number); }

    Ended wait()
    {
        Ended ended;
        char buffer[4096];
        for (ssize_t got; (got = ::read(errors_, buffer, sizeof buffer)) > 0;)
            ended.errors.append(buffer, std::size_t(got));
        int status = 0;
        ::waitpid(pid_, &status, 0);
        ended_ = true;
        if (WIFEXITED(status))
            ended.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            ended.signal = WTERMSIG(status);
        return ended;
    }

private:
    pid_t pid_ = -1;
    int errors_ = -1;
    bool ended_ = false;
};

bool haveStrace()
{
    return ::system("strace -o /dev/null -e trace=none true >/dev/null 2>&1") == 0;
}

class CompanionSafetyTest : public CompanionTest {
protected:
    std::string folder() const { return path(""); }
    Ended runWith(const Args& args, Start start = {})
    {
        start.folder = folder();
        std::vector<std::string> command {DRAVIK_FONT};
        command.insert(command.end(), args.begin(), args.end());
        return Started(command, start).wait();
    }
    // The companion under strace, killed (or held) at the nth call of one system call.
    Ended runTraced(const std::string& injection, const Args& args)
    {
        std::vector<std::string> command {"strace", "-f", "-o", "/dev/null", "-e", injection, DRAVIK_FONT};
        command.insert(command.end(), args.begin(), args.end());
        return Started(command, Start {folder(), -1, false, std::nullopt}).wait();
    }
    // The names a save may leave beside the fonts: temporaries and records.
    std::vector<std::string> hiddenNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (entry.path().filename().string().starts_with(".dravik-"))
                names.push_back(entry.path().filename().string());
        return names;
    }
    void waitForATemporary() const
    {
        // Rounds of the folder, not a time: the save has its temporary before it waits at the lock.
        while (hiddenNames().empty())
            std::this_thread::yield();
    }
};

// Killed at every call of the steps that change files, for both kinds of save: the next load of
// either name reads the old font or the new one, whole, and says when it put one back.
TEST_F(CompanionSafetyTest, KilledAtAnyCallOfASaveLeavesTheOldFontOrTheNewOne)
{
    if (!haveStrace())
        GTEST_SKIP() << "strace cannot trace here";
    const Bytes oldFont = writeFont(gameLikeFont(16, 40));
    write("SMALL.DAT", writeFont(gameLikeFont(4, 0)));
    ASSERT_EQ(runWith({"edit", "SMALL.DAT", "-o", "NEW.DAT", "--clear"}).exitCode, 0);
    const Bytes newFont = read("NEW.DAT");
    int rounds = 0;
    int putBack = 0;
    for (const bool secondName : {false, true}) {
        for (const char* call : {"pwrite64", "fsync", "ftruncate", "renameat", "renameat2", "unlinkat", "fcntl"}) {
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(std::string(call) + " " + std::to_string(nth) + (secondName ? " of two names" : ""));
                fs::remove(path("T.DAT"));
                fs::remove(path("T2.DAT"));
                write("T.DAT", oldFont);
                if (secondName)
                    fs::create_hard_link(path("T.DAT"), path("T2.DAT"));
                const Ended save = runTraced("inject=" + std::string(call) + ":signal=KILL:when=" + std::to_string(nth),
                                             {"edit", "SMALL.DAT", "-o", "T.DAT", "--force", "--clear"});
                if (save.signal == 0) {
                    ASSERT_EQ(save.exitCode, 0) << save.errors;
                    break;
                }
                ++rounds;
                const Ended load = runWith({"info", "T.DAT"});
                ASSERT_EQ(load.exitCode, 0) << load.errors;
                putBack += load.errors.find("its old content was put back") != std::string::npos;
                const Bytes left = read("T.DAT");
                EXPECT_TRUE(left == oldFont || left == newFont) << left.size() << " bytes of neither font";
                if (secondName) {
                    EXPECT_EQ(read("T2.DAT"), left);
                }
                // The next save into the folder removes what the dead one left.
                ASSERT_EQ(runWith({"edit", "SMALL.DAT", "-o", "OTHER.DAT", "--force", "--clear"}).exitCode, 0);
                EXPECT_EQ(hiddenNames(), std::vector<std::string> {});
                if (HasFailure())
                    return;
            }
        }
    }
    EXPECT_GE(rounds, 20);
    // A rewrite killed after its record was made and before it was removed is put back.
    EXPECT_GT(putBack, 0);
}

// Held while it waits for the lock of a file another program writes, then asked to end: it
// removes its temporary and ends by the same signal.
TEST_F(CompanionSafetyTest, ASignalToEndDuringASaveLeavesNoTemporary)
{
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(number));
        write("IN.DAT", writeFont(gameLikeFont(8, 0)));
        write("OUT.DAT", writeFont(gameLikeFont(4, 0)));
        const int held = ::open(path("OUT.DAT").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(held, 0);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);

        Started save({DRAVIK_FONT, "edit", "IN.DAT", "-o", "OUT.DAT", "--force", "--clear"}, Start {folder(), -1, false, std::nullopt});
        waitForATemporary();
        save.signal(number);
        const Ended ended = save.wait();
        ::close(held);

        EXPECT_EQ(ended.signal, number) << ended.errors;
        EXPECT_EQ(hiddenNames(), std::vector<std::string> {});
        EXPECT_EQ(read("OUT.DAT"), writeFont(gameLikeFont(4, 0)));
    }
}

// A file that appears under the name while the save syncs is not replaced without --force.
TEST_F(CompanionSafetyTest, WithoutForceANameTakenDuringTheSaveIsLeftAlone)
{
    if (!haveStrace())
        GTEST_SKIP() << "strace cannot trace here";
    write("IN.DAT", writeFont(gameLikeFont(8, 0)));
    const Bytes theirs = writeFont(gameLikeFont(4, 0));
    Started save({"strace", "-f", "-o", "/dev/null", "-e", "inject=fsync:delay_enter=300000", DRAVIK_FONT, "edit",
                  "IN.DAT", "-o", "Y.DAT", "--clear"},
                 Start {folder(), -1, false, std::nullopt});
    waitForATemporary();
    write("Y.DAT", theirs);
    const Ended ended = save.wait();

    EXPECT_EQ(ended.exitCode, 1);
    expectOneLineAbout({ended.exitCode, "", ended.errors}, "Y.DAT", "already exists; give --force to replace it");
    EXPECT_EQ(read("Y.DAT"), theirs);
    EXPECT_EQ(hiddenNames(), std::vector<std::string> {});
}

TEST_F(CompanionSafetyTest, OfTwoSavesToOneNewNameWithoutForceOnlyOneSucceeds)
{
    write("A.DAT", writeFont(gameLikeFont(8, 0)));
    write("B.DAT", writeFont(gameLikeFont(4, 0)));
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove(path("Y.DAT"));
        Started first({DRAVIK_FONT, "edit", "A.DAT", "-o", "Y.DAT", "--clear"}, Start {folder(), -1, false, std::nullopt});
        Started second({DRAVIK_FONT, "edit", "B.DAT", "-o", "Y.DAT", "--clear"}, Start {folder(), -1, false, std::nullopt});
        const Ended one = first.wait();
        const Ended other = second.wait();
        EXPECT_EQ((one.exitCode == 0) + (other.exitCode == 0), 1) << one.errors << other.errors;
        EXPECT_EQ(std::max(one.exitCode, other.exitCode), 1);
        const Bytes left = read("Y.DAT");
        const Bytes expected = one.exitCode == 0 ? writeFont(gameLikeFont(8, 0)) : writeFont(gameLikeFont(4, 0));
        FontDocument cleared = *readFont(expected);
        for (int glyph = 0; glyph < GlyphCount; ++glyph)
            cleared.clearGlyph(glyph);
        EXPECT_EQ(left, writeFont(cleared));
    }
}

// Standard output that cannot take what a command writes: one line naming the failure, exit 1.
TEST_F(CompanionSafetyTest, OutputThatDoesNotArriveIsAFailure)
{
    write("A.DAT", writeFont(gameLikeFont(8, 0)));
    write("B.DAT", writeFont(gameLikeFont(4, 0)));
    write("IN.DAT", writeFont(gameLikeFont(8, 0)));
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        GTEST_SKIP() << "there is no /dev/full";
    for (const Args& args : {Args {"info", "A.DAT"}, Args {"info", "--json", "A.DAT"}, Args {"diff", "A.DAT", "B.DAT"},
                             Args {"edit", "IN.DAT", "-o", "OUT.DAT", "--force", "--clear"}, Args {"--help"}}) {
        SCOPED_TRACE(args.front() + " " + args.back());
        const Ended ended = runWith(args, Start {"", full, false, std::nullopt});
        EXPECT_EQ(ended.exitCode, 1);
        EXPECT_EQ(ended.errors, "dravik-font: standard output: No space left on device\n");
    }
    ::close(full);
}

// A reader that went away ends the program as the broken pipe's signal does, without a word,
// whether the signal is ignored or not.
TEST_F(CompanionSafetyTest, AClosedPipeEndsTheProgramQuietly)
{
    write("A.DAT", writeFont(gameLikeFont(8, 0)));
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE as it comes");
        int pipe[2];
        ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        ::close(pipe[0]);
        const Ended ended = runWith({"info", "A.DAT"}, Start {"", pipe[1], ignored, std::nullopt});
        ::close(pipe[1]);
        EXPECT_EQ(ended.signal, SIGPIPE);
        EXPECT_EQ(ended.errors, "");
    }
}

// Short of memory at any point, every command ends with one complaint and exit 1, or succeeds.
TEST_F(CompanionSafetyTest, RunningOutOfMemoryIsOneComplaintAndExitOne)
{
    write("A.DAT", writeFont(gameLikeFont(16, 3 * 1024 * 1024)));
    write("B.DAT", writeFont(gameLikeFont(8, 3 * 1024 * 1024)));
    int complaints = 0;
    for (const Args& args : {Args {"info", "--json", "A.DAT"}, Args {"diff", "A.DAT", "A.DAT"},
                             Args {"edit", "A.DAT", "-o", "OUT.DAT", "--force", "--invert"},
                             Args {"export", "A.DAT", "-o", "out.txt", "--force"},
                             Args {"import", "A.DAT", "-o", "IMPORTED.DAT", "--force"},
                             Args {"render", "A.DAT", "HelloWorld", "-o", "out.png", "--force", "--scale", "32"}}) {
        for (rlim_t megabytes = 8; megabytes <= 160; megabytes += 8) {
            SCOPED_TRACE(args.front() + " under " + std::to_string(megabytes) + " MB");
            const Ended ended = runWith(args, Start {"", -1, false, megabytes * 1024 * 1024});
            // The system's loader may not even get the program going: that is not ours to judge.
            if (ended.exitCode == 127)
                continue;
            EXPECT_EQ(ended.signal, 0) << ended.errors;
            EXPECT_TRUE(ended.exitCode == 0 || ended.exitCode == 1) << ended.exitCode;
            if (ended.exitCode == 1) {
                ++complaints;
                EXPECT_EQ(std::count(ended.errors.begin(), ended.errors.end(), '\n'), 1) << ended.errors;
                EXPECT_NE(ended.errors.find("out of memory"), std::string::npos) << ended.errors;
            }
        }
    }
    EXPECT_GT(complaints, 0) << "no limit was low enough to matter";
}

// In a folder that anyone may write to, a link another user made is not followed to a file of ours.
TEST_F(CompanionSafetyTest, ALinkOfAnotherUserInASharedFolderIsNotFollowed)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        GTEST_SKIP() << "needs root and a user nobody to make another user's link";
    fs::create_directory(path("shared"));
    fs::create_directory(path("private"));
    ::chmod(path("shared").c_str(), 01777);
    const Bytes secret {'k', 'e', 'e', 'p'};
    write("private/secret.conf", secret);
    write("IN.DAT", writeFont(gameLikeFont(8, 0)));
    fs::create_symlink(path("private/secret.conf"), path("shared/G.DAT"));
    ASSERT_EQ(::lchown(path("shared/G.DAT").c_str(), nobody->pw_uid, nobody->pw_gid), 0);

    const Ended ended = runWith({"edit", "IN.DAT", "-o", "shared/G.DAT", "--force", "--invert"});

    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_NE(ended.errors.find("made by another user: not followed"), std::string::npos) << ended.errors;
    EXPECT_EQ(read("private/secret.conf"), secret);
    EXPECT_TRUE(fs::is_symlink(path("shared/G.DAT")));
    // The folder's owner may lead us there, as the system would let it.
    ASSERT_EQ(::lchown(path("shared/G.DAT").c_str(), 0, 0), 0);
    EXPECT_EQ(runWith({"edit", "IN.DAT", "-o", "shared/G.DAT", "--force", "--invert"}).exitCode, 0);
}

// A process's open file is no name to save to, even where the link leads to a file.
TEST_F(CompanionSafetyTest, ALinkOfTheSystemsOwnIsNoSaveTarget)
{
    write("IN.DAT", writeFont(gameLikeFont(8, 0)));
    const int unlinked = ::open(path("").c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unlinked < 0)
        GTEST_SKIP() << "this file system makes no unnamed files";
    // Kept open in the child by its number: only this descriptor is passed on.
    const int seven = ::fcntl(unlinked, F_DUPFD, 7);
    const Ended ended = runWith({"edit", "IN.DAT", "-o", "/proc/self/fd/" + std::to_string(seven), "--force", "--clear"});
    ::close(seven);
    ::close(unlinked);

    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_NE(ended.errors.find("is a link of the system's"), std::string::npos) << ended.errors;
    EXPECT_EQ(std::count_if(fs::directory_iterator(path("")), fs::directory_iterator(), [](const auto&) { return true; }), 1);
}

} // namespace
