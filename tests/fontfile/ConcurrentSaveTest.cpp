// Saves at the same moment onto the same file, and loads while they run: every save holds the
// file's lock for as long as it writes, so each load and the file left behind are one whole font.

#include "ScratchFolder.h"

#include "FileConditions.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Long enough that a save takes many writes, and of different lengths, so that the start of one
// with the end of another, or a length cut by one and content by the other, shows.
const Bytes First = patternBytes(95 + 188 * 16 + 900 * 1024, 1);
const Bytes Second = patternBytes(95 + 188 * 8 + 300 * 1024, 2);
const Bytes Original = patternBytes(95 + 188 * 12, 3);

struct SharingCase {
    const char* name;
    bool secondName;  // a hard link: every save rewrites the file in place
};

void PrintTo(const SharingCase& param, std::ostream* out)
{
    *out << param.name;
}

class ConcurrentSaveTest : public ScratchFolderTest, public ::testing::WithParamInterface<SharingCase> {};

TEST_P(ConcurrentSaveTest, EverySaveAndEveryLoadIsOneWholeFont)
{
    const QString file = path("FONT.DAT");
    writeWholeFile(file, Original);
    if (GetParam().secondName) {
        ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("OTHER.DAT")).constData()), 0);
    }

    std::atomic<bool> running = true;
    std::atomic<int> saves = 0;
    std::atomic<int> refusals = 0;
    std::vector<std::string> refusalReasons;
    std::mutex reasonsMutex;
    const auto saveRepeatedly = [&](const Bytes& content) {
        while (running) {
            QString why;
            if (saveBytes(file, content, &why)) {
                ++saves;
            } else {
                ++refusals;
                const std::lock_guard lock(reasonsMutex);
                refusalReasons.push_back(why.toStdString());
            }
        }
    };
    std::set<std::uint64_t> seen;
    std::vector<std::string> broken;
    const auto loadRepeatedly = [&] {
        while (running) {
            std::string why;
            const auto bytes = loadBytes(file, &why);
            if (!bytes) {
                broken.push_back("a load failed: " + why);
                continue;
            }
            if (*bytes != First && *bytes != Second && *bytes != Original)
                broken.push_back("a load read " + std::to_string(bytes->size()) + " bytes of no font saved");
            seen.insert(fingerprint(*bytes));
        }
    };

    std::thread first(saveRepeatedly, First);
    std::thread second(saveRepeatedly, Second);
    std::thread loads(loadRepeatedly);
    // Enough saves to overlap many times, however slow the machine; the deadline only keeps a
    // machine that cannot run them at all from waiting for ever.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (saves < 200 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    running = false;
    first.join();
    second.join();
    loads.join();

    EXPECT_TRUE(broken.empty()) << broken.size() << " broken loads, the first: " << broken.front();
    EXPECT_GT(saves.load(), 10);
    // The loads ran beside the saves, not all before them.
    EXPECT_TRUE(seen.contains(fingerprint(First)) || seen.contains(fingerprint(Second)));
    EXPECT_EQ(refusals.load(), 0) << refusalReasons.front();
    const Bytes left = readWholeFile(file);
    EXPECT_TRUE(left == First || left == Second) << "the file left behind is " << left.size() << " bytes of no font saved";
    if (GetParam().secondName) {
        EXPECT_TRUE(readWholeFile(path("OTHER.DAT")) == left) << "the second name lost the font";
    }
    EXPECT_EQ(snapshotTree(root()).size(), GetParam().secondName ? 2u : 1u) << "a hidden file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Sharing, ConcurrentSaveTest,
                         ::testing::Values(SharingCase {"OneName", false}, SharingCase {"TwoNames", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program that holds the file's lock and never lets go: a save gives up after a few seconds,
// changing nothing, and so does a load, instead of waiting for good.
TEST_F(ScratchFolderTest, ASaveAndALoadGiveUpOnAFileLockedForGood)
{
    const QString file = path("FONT.DAT");
    writeWholeFile(file, Original);
    const int held = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);
    const TreeSnapshot before = snapshotTree(root());

    QString saveWhy;
    bool saved = true;
    std::thread save([&] { saved = saveBytes(file, First, &saveWhy); });
    std::string loadWhy;
    const auto loaded = loadBytes(file, &loadWhy);
    save.join();
    ::close(held);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(saveWhy.contains(QLatin1String("another program is writing it"))) << saveWhy.toStdString();
    EXPECT_FALSE(loaded.has_value());
    EXPECT_NE(loadWhy.find("another program is writing it"), std::string::npos) << loadWhy;
    EXPECT_EQ(snapshotTree(root()), before);
}

// Another program holds the lock and keeps putting a new file, locked too, in the old one's
// place: the save's whole wait is still bounded, and it gives up while a lock is held, instead of
// beginning its wait again for each file the name leads to.
TEST_F(ScratchFolderTest, ASaveWaitsForLocksOnlySoLongInAllHoweverTheFileChanges)
{
    const QString file = path("FONT.DAT");
    writeWholeFile(file, Original);
    const auto lockedCopy = [](const QString& name) {
        const int handle = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CLOEXEC);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        EXPECT_TRUE(handle >= 0 && ::fcntl(handle, F_OFD_SETLK, &lock) == 0);
        return handle;
    };
    int held = lockedCopy(file);

    std::atomic<bool> saveOver = false;
    QString why;
    bool saved = true;
    std::thread save([&] {
        saved = saveBytes(file, First, &why);
        saveOver = true;
    });
    // Far longer than a save may wait: without the bound it would still be waiting then, and
    // succeed once the locks end.
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    int swaps = 0;
    while (!saveOver && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(10ms);
        if (++swaps % 50 != 0)
            continue;
        writeWholeFile(path("NEXT.DAT"), Second);
        const int next = lockedCopy(path("NEXT.DAT"));
        ASSERT_EQ(::rename(QFile::encodeName(path("NEXT.DAT")).constData(), QFile::encodeName(file).constData()), 0);
        ::close(held);
        held = next;
    }
    // Once the locks end, a save that is still waiting goes through.
    ::close(held);
    save.join();

    EXPECT_FALSE(saved);
    EXPECT_TRUE(why.contains(QLatin1String("another program is writing it"))) << why.toStdString();
    EXPECT_EQ(readWholeFile(file), Second);
}

} // namespace
