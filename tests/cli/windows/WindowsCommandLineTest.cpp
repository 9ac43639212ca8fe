// The companion's arguments as a Windows program receives a raw command line: split by the C
// runtime's rules (spaces and tabs, quotes, backslashes before a quote) and turned into UTF-8,
// without SHELL32.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <string>
#include <vector>

namespace {

struct Split {
    const char* raw;  // UTF-8, handed to the program unchanged after its name
    std::vector<std::string> arguments;
};

std::vector<std::string> lines(const QByteArray& output)
{
    std::vector<std::string> found;
    for (const QByteArray& line : output.split('\n'))
        found.push_back(line.toStdString());
    found.pop_back();  // after the last newline
    return found;
}

TEST(WindowsCommandLine, SplitsARawCommandLineByTheRuntimesRules)
{
    const std::vector<Split> cases = {
        {R"("a b c" d e)", {"a b c", "d", "e"}},
        {R"("ab\"c" "\\" d)", {"ab\"c", "\\", "d"}},
        {R"(a\\\b d"e f"g h)", {"a\\\\\\b", "de fg", "h"}},
        {R"(a\\\"b c d)", {"a\\\"b", "c", "d"}},
        {R"(a\\\\"b c" d e)", {"a\\\\b c", "d", "e"}},
        {"one\ttwo   three", {"one", "two", "three"}},
        {R"(C:\fonts\ "C:\my fonts\\")", {"C:\\fonts\\", "C:\\my fonts\\"}},
        {R"(info "" last)", {"info", "", "last"}},
        {R"("an unclosed quote)", {"an unclosed quote"}},
        {"Шрифт.DAT \"Мой шрифт.DAT\"", {"Шрифт.DAT", "Мой шрифт.DAT"}},
    };
    for (const Split& split : cases) {
        QProcess process;
        process.setProgram(QStringLiteral(PRINT_ARGUMENTS));
        process.setNativeArguments(QString::fromUtf8(split.raw));
        process.start();
        ASSERT_TRUE(process.waitForFinished(60000)) << split.raw;
        EXPECT_EQ(lines(process.readAllStandardOutput()), split.arguments) << split.raw;
    }
}

} // namespace
