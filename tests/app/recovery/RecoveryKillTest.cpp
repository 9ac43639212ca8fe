// The real editor in a child process, editing by itself: killed with SIGKILL at random moments,
// round after round, it loses at most the last two seconds of work; asked to end by a signal, it
// ends at once with exit status 0 without asking anything, keeping every unsaved change.

#include "DocumentDigest.h"
#include "RecoveryFolder.h"

#include "FileBytes.h"
#include "QStringPrinting.h"
#include "SampleFonts.h"
#include "FontFormat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A line the child told, stamped when it arrived: the child was at that state no later.
struct Told {
    Clock::time_point at;
    QByteArray line;
};

class ChildEditor {
public:
    ChildEditor(const QTemporaryDir& home, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(RECOVERY_EDITING_CHILD), arguments);
    }
    ~ChildEditor()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Reads what the child tells until a line starting with the word comes, or the time is up.
    bool waitFor(const QByteArray& word, std::chrono::milliseconds limit)
    {
        const auto until = Clock::now() + limit;
        for (std::size_t seen = 0;; ) {
            for (; seen < told_.size(); ++seen)
                if (told_[seen].line.startsWith(word + ' ') || told_[seen].line == word)
                    return true;
            if (Clock::now() >= until)
                return false;
            read(5ms);
        }
    }
    void readFor(std::chrono::milliseconds time)
    {
        const auto until = Clock::now() + time;
        while (Clock::now() < until)
            read(5ms);
    }
    // SIGKILL now; the moment it was sent.
    Clock::time_point kill()
    {
        const auto at = Clock::now();
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished();
        // What was told before the kill but not yet read happened before it.
        takeLines(at);
        return at;
    }
    void signal(int number) { ::kill(pid_t(process_.processId()), number); }
    // The exit status once it ended by itself within the time, or nothing.
    std::optional<int> exitCode(std::chrono::milliseconds limit)
    {
        // Qt's wait says false for a process that has ended already.
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(int(limit.count())))
            return std::nullopt;
        if (process_.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        takeLines(Clock::now());
        return process_.exitCode();
    }
    const std::vector<Told>& told() const { return told_; }
    QByteArrayList linesStarting(const QByteArray& word) const
    {
        QByteArrayList lines;
        for (const Told& told : told_)
            if (told.line.startsWith(word + ' '))
                lines << told.line;
        return lines;
    }

private:
    void read(std::chrono::milliseconds wait)
    {
        process_.waitForReadyRead(int(wait.count()));
        takeLines(Clock::now());
    }
    void takeLines(Clock::time_point at)
    {
        pending_ += process_.readAllStandardOutput();
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            told_.push_back({at, pending_.left(end)});
            pending_.remove(0, end + 1);
        }
    }

    QProcess process_;
    QByteArray pending_;
    std::vector<Told> told_;
};

// "state DIGEST CLEAN" and "start DIGEST CLEAN".
struct Document {
    QByteArray digest;
    bool clean = false;
};
std::optional<Document> documentOf(const QByteArray& line)
{
    const QByteArrayList parts = line.split(' ');
    if (parts.size() != 3 || (parts[0] != "state" && parts[0] != "start"))
        return std::nullopt;
    return Document{parts[1], parts[2] == "1"};
}

class RecoveryKill : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        writeWholeFile(fontPath(), writeFont(sampleFont(12, 30)));
    }
    QString fontPath() const { return home.filePath(QStringLiteral("FONT.DAT")); }
    QString recoveryFolder() const { return home.filePath(QStringLiteral("state/dravik")); }
    QStringList copyFiles() const
    {
        return QDir(recoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Name);
    }
    // The copies as the next start would read them, newest last.
    std::vector<RecoveryDocument> copies() const
    {
        std::vector<RecoveryDocument> read;
        for (const QString& name : copyFiles()) {
            QFile file(QDir(recoveryFolder()).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            const auto copy = decodeRecoveryCopy(file.readAll());
            EXPECT_TRUE(copy.has_value()) << name.toStdString() << ": " << (copy ? "" : copy.error().message);
            if (copy)
                read.push_back(*copy);
        }
        std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.written < b.written; });
        return read;
    }

    QTemporaryDir home;
};

constexpr int Rounds = 14;
constexpr auto MostLost = 2000ms;

TEST_F(RecoveryKill, KilledEditorLosesAtMostTheLastTwoSecondsRoundAfterRound)
{
    std::mt19937 random(26);
    std::optional<QByteArray> left;
    int restored = 0;
    int withUnsaved = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QStringList arguments = {QStringLiteral("edit"), QString::number(round)};
        // With nothing left to restore, the editor starts with the font named.
        if (!left)
            arguments << fontPath();
        ChildEditor child(home, arguments);
        ASSERT_TRUE(child.waitFor("start", 20s)) << "the editor did not start";
        const auto start = documentOf(child.told().back().line);
        ASSERT_TRUE(start.has_value());
        if (left) {
            // What the start offered and restored is the newest copy.
            EXPECT_EQ(start->digest, *left);
            EXPECT_FALSE(start->clean);
            ++restored;
        }
        child.readFor(std::chrono::milliseconds(300 + random() % 2700));
        const auto killed = child.kill();

        // The document as it was at each moment of the last two seconds, and the one it was when
        // they began.
        std::vector<Document> recent;
        std::optional<Document> before;
        for (const Told& told : child.told())
            if (const auto document = documentOf(told.line)) {
                if (told.at >= killed - MostLost)
                    recent.push_back(*document);
                else
                    before = document;
            }
        if (before)
            recent.push_back(*before);
        ASSERT_FALSE(recent.empty());

        const std::vector<RecoveryDocument> found = copies();
        if (found.empty()) {
            left.reset();
            EXPECT_TRUE(std::any_of(recent.begin(), recent.end(), [](const Document& d) { return d.clean; }))
                << "unsaved changes older than two seconds, and no copy";
            continue;
        }
        ++withUnsaved;
        left = documentDigest(found.back());
        EXPECT_TRUE(std::any_of(recent.begin(), recent.end(), [&](const Document& d) { return d.digest == *left; }))
            << "the copy holds none of the documents of the last two seconds";
        // Each editor leaves one copy, its restored one going once its own holds the document.
        EXPECT_LE(found.size(), 2u);
    }
    std::printf("%d rounds: %d left unsaved changes in a copy, %d started from one\n", Rounds, withUnsaved, restored);
    // The rounds must have tried both outcomes to say anything.
    EXPECT_GT(withUnsaved, 0);
    EXPECT_GT(restored, 0);
}

struct EndingSignal {
    const char* name;
    int number;
};
void PrintTo(const EndingSignal& signal, std::ostream* out)
{
    *out << signal.name;
}

class RecoverySignal : public RecoveryKill, public testing::WithParamInterface<EndingSignal> {
protected:
    // The last document the child told of.
    static QByteArray lastDigest(const ChildEditor& child)
    {
        QByteArray digest;
        for (const Told& told : child.told())
            if (const auto document = documentOf(told.line))
                digest = document->digest;
        return digest;
    }
    // One copy, of the last document, and nothing of it in the font's file.
    void expectOnlyInTheCopy(const QByteArray& last) const
    {
        const auto found = copies();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(documentDigest(found.front()), last);
        EXPECT_EQ(readWholeFile(fontPath()), writeFont(sampleFont(12, 30)));
    }
    void expectEndedQuietly(ChildEditor& child, const QByteArrayList& questions = {})
    {
        child.signal(GetParam().number);
        EXPECT_EQ(child.exitCode(10s), std::optional(0)) << "the editor did not end by itself with status 0";
        EXPECT_TRUE(child.waitFor("ended", 0ms));
        EXPECT_EQ(child.linesStarting("question"), questions) << "the editor asked something";
    }
};

TEST_P(RecoverySignal, UnsavedChangesAreWrittenAtOnceAndKept)
{
    ChildEditor child(home, {QStringLiteral("signal"), QStringLiteral("1"), fontPath()});
    ASSERT_TRUE(child.waitFor("ready", 20s));
    const QByteArray last = lastDigest(child);
    // Sooner than the copy would have been written after the last change.
    expectEndedQuietly(child);
    expectOnlyInTheCopy(last);
}

TEST_P(RecoverySignal, WithNothingUnsavedNothingIsLeft)
{
    ChildEditor child(home, {QStringLiteral("saved"), QStringLiteral("1"), fontPath()});
    ASSERT_TRUE(child.waitFor("ready", 20s));
    expectEndedQuietly(child);
    EXPECT_TRUE(QDir(recoveryFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_NE(readWholeFile(fontPath()), writeFont(sampleFont(12, 30)));
}

TEST_P(RecoverySignal, QuestionUpAtTheSignalIsAbandoned)
{
    ChildEditor child(home, {QStringLiteral("dialog"), QStringLiteral("1"), fontPath()});
    ASSERT_TRUE(child.waitFor("question", 20s));
    const QByteArray last = lastDigest(child);
    const QByteArrayList asked = child.linesStarting("question");
    // Only the close's question, asked before the signal; nothing after it.
    expectEndedQuietly(child, asked);
    ASSERT_EQ(asked.size(), 1);
    expectOnlyInTheCopy(last);
}

// A save that waits for another program's lock on the font when the signal comes is finished or
// given up whole: the font is the old one or the new one, nothing is left beside it, and what the
// font's file does not hold is in the copy.
TEST_P(RecoverySignal, SaveWaitingAtTheSignalEndsCleanly)
{
    ChildEditor child(home, {QStringLiteral("saving"), QStringLiteral("1"), fontPath()});
    ASSERT_TRUE(child.waitFor("ready", 20s));
    // Taken once the font is loaded, before the save half a second later.
    const int held = ::open(QFile::encodeName(fontPath()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);
    ASSERT_TRUE(child.waitFor("saving", 5s));
    const QByteArray last = lastDigest(child);
    child.readFor(200ms);
    child.signal(GetParam().number);
    child.readFor(300ms);
    ::close(held);
    EXPECT_EQ(child.exitCode(10s), std::optional(0));
    EXPECT_TRUE(child.linesStarting("question").isEmpty());

    const Bytes left = readWholeFile(fontPath());
    const bool saved = left != writeFont(sampleFont(12, 30));
    EXPECT_TRUE(readFont(left).has_value());
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("FONT.DAT")}));
    if (saved)
        EXPECT_TRUE(copies().empty());
    else
        expectOnlyInTheCopy(last);
}

INSTANTIATE_TEST_SUITE_P(Signals, RecoverySignal,
                         testing::Values(EndingSignal{"SIGINT", SIGINT}, EndingSignal{"SIGTERM", SIGTERM},
                                         EndingSignal{"SIGHUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
