// dravik-font-editor [FONT.DAT]: the file named at start-up, loaded as the load button loads one.

#include "FontFileArgument.h"
#include "Texts.h"
#include "FontFormat.h"
#include "FileBytes.h"
#include "WindowFixture.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One command line without the program's name, and the file expected from it; no value means that
// no file is named.
struct ArgumentCase {
    const char* name;
    QStringList arguments;
    std::optional<QString> file;
};

// GoogleTest finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const ArgumentCase& param, std::ostream* out)
{
    *out << param.name;
}

class FontFileArgumentTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(FontFileArgumentTest, QtsOptionsAndTheirValuesAreNeverTakenForTheFile)
{
    EXPECT_EQ(fontFileArgument(GetParam().arguments), GetParam().file);
}

const QString Font = QStringLiteral("FONT.DAT");

// Options such as -platform and -style take the next argument as their value, while -reverse takes
// none. So in the fourth case "offscreen" and "windows" are passed over and FONT.DAT is the first
// argument left. A value joined with "=" uses up no further argument, and after "--" even a name
// with a leading dash is a file.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, FontFileArgumentTest,
    ::testing::Values(
        ArgumentCase{"Nothing", {}, std::nullopt},
        ArgumentCase{"OneFile", {Font}, Font},
        ArgumentCase{"QtOptionsOnly", {"-platform", "offscreen", "-reverse", "-style", "windows"}, std::nullopt},
        ArgumentCase{"QtOptionsThenFile", {"-platform", "offscreen", "-reverse", "-style", "windows", Font}, Font},
        ArgumentCase{"TwoDashesAndAValue", {"--qwindowtitle", "Other", Font}, Font},
        ArgumentCase{"ValueInTheSameArgument", {"-style=fusion", Font}, Font},
        ArgumentCase{"AFileAfterTwoDashes", {"--", "-reverse"}, QStringLiteral("-reverse")},
        ArgumentCase{"OnlyTheFirstFile", {Font, "OTHER.DAT"}, Font}));

// The window loaded through the load button's dialog, to compare with a start-up load.
class FileArgumentTest : public WindowFixture {
protected:
    // The lines are read before the editor is started anew, because the new window has a log of
    // its own. The file stays in the test's folder as FONT.DAT, ready to be named as an argument
    // to a window that has loaded nothing.
    QStringList logOfDialogLoad(const std::vector<std::uint8_t>& bytes)
    {
        loadFontFile(bytes);
        const QStringList lines = logLines();
        startEditor();
        return lines;
    }
};

TEST_F(FileArgumentTest, AGoodFileIsLoadedWithTheLogLinesOfTheLoadButton)
{
    const auto bytes = writeFont(gameLikeFont(9, 5));
    const QStringList expected = logOfDialogLoad(bytes);
    ASSERT_EQ(expected, (QStringList{Texts::LoadStarted, Texts::LoadFinished}));

    window->loadFileArgument({"-reverse", pathOf(QStringLiteral("FONT.DAT"))});
    EXPECT_EQ(logLines(), expected);
    EXPECT_EQ(window->windowTitle(), Texts::AppTitle + QStringLiteral(" {FONT.DAT}"));
    EXPECT_EQ(window->FontMatrixList->count(), GlyphCount);
    EXPECT_EQ(window->FontMatrixList->currentRow(), 0);
    // Written out again, the font gives the very bytes of the file, so nothing was altered on the
    // way in.
    EXPECT_EQ(writeFont(window->Editor.font()), bytes);
}

TEST_F(FileArgumentTest, ARefusedFileIsRefusedWithTheSameLineAndTheEmptyWindowStaysUsable)
{
    auto truncated = writeFont(gameLikeFont(9, 0));
    // Three bytes short, so the file opens but cannot be read as a whole font.
    truncated.resize(truncated.size() - 3);
    const QStringList expected = logOfDialogLoad(truncated);
    ASSERT_EQ(expected.size(), 1);

    // Two kinds of refusal: FONT.DAT is the truncated file left by the dialog load, MISSING.DAT
    // was never written. The log is cleared on each pass so that only that pass's line is
    // compared.
    for (const QString& name : {QStringLiteral("FONT.DAT"), QStringLiteral("MISSING.DAT")}) {
        window->Memo->clear();
        window->loadFileArgument({pathOf(name)});
        EXPECT_EQ(logLines(), name == QStringLiteral("FONT.DAT") ? expected : QStringList{Texts::OpenFailed});
        EXPECT_EQ(window->windowTitle(), Texts::AppTitle);
        EXPECT_EQ(window->FontMatrixList->count(), 0);
    }
    window->Memo->clear();
    // After both refusals the load button must still work in the same window.
    loadFontFile(writeFont(gameLikeFont(7, 0)), QStringLiteral("GOOD.DAT"));
    EXPECT_EQ(logLines(), (QStringList{Texts::LoadStarted, Texts::LoadFinished}));
    EXPECT_EQ(window->windowTitle(), Texts::AppTitle + QStringLiteral(" {GOOD.DAT}"));
}

TEST_F(FileArgumentTest, WithoutAFileTheStartIsAsBefore)
{
    // "offscreen" belongs to -platform, so it must not be tried as a file, which would leave a
    // line in the log.
    window->loadFileArgument({"-platform", "offscreen", "-reverse"});
    EXPECT_EQ(logLines(), QStringList());
    EXPECT_EQ(window->windowTitle(), Texts::AppTitle);
    EXPECT_EQ(window->FontMatrixList->count(), 0);
}

} // namespace
