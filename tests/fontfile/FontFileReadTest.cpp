#include "FileConditions.h"
#include "ScratchFolder.h"

#include "fontfile/FontFile.h"
#include "font/FontFormat.h"

#include <algorithm>

namespace {

constexpr std::size_t Limit = MaxFontFileSize + 1;

class FontFileReadTest : public ScratchFolderTest {};

class FontFileReadSizeTest : public FontFileReadTest, public ::testing::WithParamInterface<SizeCase> {};

// The reader refuses an oversized file by its size, so one byte beyond the limit has to arrive.
TEST_P(FontFileReadSizeTest, ReturnsTheFileUpToOneByteBeyondTheLimit)
{
    const Bytes content = patternBytes(GetParam().size, 7);
    writeFile(path("FONT.DAT"), content);

    const auto bytes = readFontFileBytes(path("FONT.DAT"));

    ASSERT_TRUE(bytes.has_value());
    const Bytes expected(content.begin(), content.begin() + std::min(content.size(), Limit));
    EXPECT_TRUE(*bytes == expected) << "read " << bytes->size() << " bytes, expected " << expected.size();
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontFileReadSizeTest,
                         ::testing::Values(SizeCase {"Empty", 0}, SizeCase {"OneByte", 1},
                                           SizeCase {"FullHeightFont", 95 + 188 * 16},
                                           SizeCase {"MoreThanOneChunk", 3 * 65536 + 5},
                                           SizeCase {"ExactlyTheLimit", MaxFontFileSize},
                                           SizeCase {"OneByteOverTheLimit", Limit},
                                           SizeCase {"FarOverTheLimit", Limit + 70000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadOnlyCase {
    const char* name;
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
    writeFile(file, content);
    GetParam().lock(*this, file);
    if (IsSkipped())
        return;

    const auto bytes = readFontFileBytes(file);

    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(*bytes == content);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, FontFileReadOnlyTest,
    ::testing::Values(ReadOnlyCase {"ModeWithoutWriteBits",
                                    [](FontFileReadTest&, const QString& file) { setMode(file, 0444); }},
                      // Even root cannot open an immutable file for writing.
                      ReadOnlyCase {"ImmutableFile",
                                    [](FontFileReadTest& test, const QString& file) {
                                        if (const auto reason = setImmutable(file, true))
                                            GTEST_SKIP() << *reason;
                                        test.atTearDown([file] { setImmutable(file, false); });
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::function<QString(FontFileReadTest&)> target;
};

void PrintTo(const RefusalCase& param, std::ostream* out)
{
    *out << param.name;
}

class FontFileReadRefusalTest : public FontFileReadTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FontFileReadRefusalTest, GivesNothing)
{
    EXPECT_FALSE(readFontFileBytes(GetParam().target(*this)).has_value());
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
                      RefusalCase {"ReadError", [](FontFileReadTest&) { return QStringLiteral("/proc/self/mem"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontFileReadTest, StopsOneByteBeyondTheLimitOnAFileThatNeverEnds)
{
    const auto bytes = readFontFileBytes(QStringLiteral("/dev/zero"));

    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), Limit);
    EXPECT_TRUE(std::all_of(bytes->begin(), bytes->end(), [](std::uint8_t byte) { return byte == 0; }));
}

} // namespace
