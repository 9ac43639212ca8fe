/*
 * Checks what loadBytes gives for files of many sizes, for files that cannot be written, and for
 * paths that must give nothing. Each suite runs over a table of rows. Where a row carries a
 * function, that function prepares the scratch folder through the fixture it is handed, and the
 * test body then loads the path. A row that this machine cannot set up skips from inside its
 * function, so those bodies look at IsSkipped before they load.
 */
#include "ScratchFolder.h"

#include "FontFormat.h"
#include "FontFile.h"
#include "FileConditions.h"

#include <memory>

namespace {

// The refusal text expected below spells the limit out as 16 MiB, so the two have to change
// together.
constexpr std::size_t Limit = MaxFontFileSize;

class FontFileReadTest : public ScratchFolderTest {
public:
    // Held by the fixture because the row that creates the writer returns before the body calls
    // loadBytes; a local object would be gone by then. It stays null in rows that need no writer.
    std::unique_ptr<FedFifo> fifo;
};

class FontFileReadSizeTest : public FontFileReadTest, public ::testing::WithParamInterface<SizeCase> {};

// Up to the limit a file comes whole; beyond it, it is refused by its size, whatever follows.
TEST_P(FontFileReadSizeTest, ReturnsTheWholeFileOrRefusesItAsTooLarge)
{
    const Bytes content = patternBytes(GetParam().size, 7);
    writeWholeFile(path("FONT.DAT"), content);
    std::string why;

    const auto bytes = loadBytes(path("FONT.DAT"), &why);

    // A file of exactly Limit bytes must still load, so only the rows Limit + 1 and Limit + 70000
    // come in here.
    if (content.size() > Limit) {
        EXPECT_FALSE(bytes.has_value());
        EXPECT_EQ(why, "larger than 16 MiB");
        return;
    }
    ASSERT_TRUE(bytes.has_value()) << why;
    // Compared as a plain bool, so that a mismatch prints the two sizes and not the bytes.
    EXPECT_TRUE(*bytes == content) << "read " << bytes->size() << " bytes, expected " << content.size();
}

// 3 * 65536 + 5 is three full blocks and a short last one. Limit + 70000 passes the limit by more
// than a whole block of 65536.
INSTANTIATE_TEST_SUITE_P(Sizes, FontFileReadSizeTest,
                         ::testing::Values(SizeCase {"Empty", 0}, SizeCase {"OneByte", 1},
                                           SizeCase {"FullHeightFont", 95 + 188 * 16},
                                           SizeCase {"MoreThanOneChunk", 3 * 65536 + 5},
                                           SizeCase {"ExactlyTheLimit", Limit},
                                           SizeCase {"OneByteOverTheLimit", Limit + 1},
                                           SizeCase {"FarOverTheLimit", Limit + 70000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadOnlyCase {
    const char* name;
    // Gets the fixture as well as the file, so that a lock can register its own undoing with
    // atTearDown.
    std::function<void(FontFileReadTest&, const QString& file)> lock;
};

void PrintTo(const ReadOnlyCase& param, std::ostream* out)
{
    *out << param.name;
}

class FontFileReadOnlyTest : public FontFileReadTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

// Loading only reads; a file that cannot be written to must load all the same.
TEST_P(FontFileReadOnlyTest, LoadsAFileThatCannotBeWritten)
{
    const QString file = path("FONT.DAT");
    const Bytes content = patternBytes(95 + 188 * 8, 3);
    writeWholeFile(file, content);
    // The lock has to come after the content is written, since an immutable file would refuse that
    // write.
    GetParam().lock(*this, file);
    // GTEST_SKIP inside the lock returns from the lambda only; without this check the body would
    // go on with an unlocked file.
    if (IsSkipped())
        return;

    const auto bytes = loadBytes(file);

    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(*bytes == content);
}

// Mode 0444 does not stop root from opening the file for writing, so in a run as root only the
// second row has a file that truly refuses it.
INSTANTIATE_TEST_SUITE_P(
    Locks, FontFileReadOnlyTest,
    ::testing::Values(ReadOnlyCase {"ModeWithoutWriteBits",
                                    [](FontFileReadTest&, const QString& file) { setMode(file, 0444); }},
                      // Even root cannot open an immutable file for writing.
                      ReadOnlyCase {"ImmutableFile",
                                    [](FontFileReadTest& test, const QString& file) {
                                        if (const auto reason = setImmutable(file, true))
                                            GTEST_SKIP() << *reason;
                                        // While the attribute is set the file cannot be removed,
                                        // so it is cleared at tear-down. The lambda holds its own
                                        // copy of the path, because it runs long after this
                                        // function has returned.
                                        test.atTearDown([file] { setImmutable(file, false); });
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    // Makes the thing to load and returns its path, or names one that the system already has, such
    // as /dev/null.
    std::function<QString(FontFileReadTest&)> target;
};

void PrintTo(const RefusalCase& param, std::ostream* out)
{
    *out << param.name;
}

class FontFileReadRefusalTest : public FontFileReadTest, public ::testing::WithParamInterface<RefusalCase> {};

// Nothing but a regular file is read, and nothing waits for a writer that may never come.
TEST_P(FontFileReadRefusalTest, GivesNothing)
{
    const QString target = GetParam().target(*this);
    if (IsSkipped())
        return;
    // A load that waited for a writer would hang here rather than fail the expectation.
    EXPECT_FALSE(loadBytes(target).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, FontFileReadRefusalTest,
    ::testing::Values(RefusalCase {"Folder",
                                   [](FontFileReadTest& test) {
                                       makeFolder(test.path("FONT.DAT"));
                                       return test.path("FONT.DAT");
                                   }},
                      RefusalCase {"MissingFile", [](FontFileReadTest& test) { return test.path("FONT.DAT"); }},
                      // Opens fine, then every read fails: nothing is mapped at address zero.
                      RefusalCase {"ReadError", [](FontFileReadTest&) { return QStringLiteral("/proc/self/mem"); }},
                      // Its writer hands a whole font to whoever opens it, so a reader that
                      // takes a FIFO for a file gets one instead of nothing.
                      RefusalCase {"FifoWithAWriter",
                                   [](FontFileReadTest& test) {
                                       test.fifo = std::make_unique<FedFifo>(test.path("FONT.DAT"),
                                                                             patternBytes(95 + 188 * 8, 4));
                                       return test.path("FONT.DAT");
                                   }},
                      RefusalCase {"FifoWithoutAWriter",
                                   [](FontFileReadTest& test) {
                                       // A blocking open of a FIFO for reading waits until
                                       // somebody opens it for writing, and here nobody does.
                                       makeFifo(test.path("FONT.DAT"));
                                       return test.path("FONT.DAT");
                                   }},
                      RefusalCase {"LinkToAFifo",
                                   [](FontFileReadTest& test) {
                                       test.fifo = std::make_unique<FedFifo>(test.path("PIPE"),
                                                                             patternBytes(95 + 188 * 8, 4));
                                       // The name given to the load is a link, so what has to be
                                       // judged is the FIFO it leads to, not the link itself.
                                       makeLink(test.path("FONT.DAT"), QStringLiteral("PIPE"));
                                       return test.path("FONT.DAT");
                                   }},
                      RefusalCase {"Socket",
                                   [](FontFileReadTest& test) {
                                       makeSocket(test.path("FONT.DAT"));
                                       return test.path("FONT.DAT");
                                   }},
                      // A device that never ends and one that gives nothing.
                      RefusalCase {"CharacterDeviceThatNeverEnds", [](FontFileReadTest&) { return QStringLiteral("/dev/zero"); }},
                      RefusalCase {"CharacterDeviceThatIsEmpty", [](FontFileReadTest&) { return QStringLiteral("/dev/null"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
