// The names Windows takes for devices or changes on the way, checked on every platform: a path
// that passes here is handed to the wide calls exactly as the user wrote it.
#include "WindowsNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
    const wchar_t* path;
    const char* refusedFor;  // a word of the reason, or nullptr when the path is accepted
};

std::ostream& operator<<(std::ostream& out, const NameCase& c)
{
    std::string narrow;
    for (const wchar_t* p = c.path; *p; ++p)
        narrow += *p < 0x80 ? char(*p) : '?';
    return out << narrow;
}

class WindowsNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(WindowsNameTest, IsRefusedOnlyWhenWindowsWouldOpenSomethingElse)
{
    const auto accepted = windows::whyNameRefused(GetParam().path);
    if (GetParam().refusedFor == nullptr) {
        EXPECT_TRUE(accepted) << accepted.error().message;
    } else {
        ASSERT_FALSE(accepted);
        EXPECT_NE(accepted.error().message.find(GetParam().refusedFor), std::string::npos) << accepted.error().message;
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceNames, WindowsNameTest, ::testing::Values(
    NameCase {L"CON", "device"}, NameCase {L"con", "device"}, NameCase {L"Con.DAT", "device"},
    NameCase {L"PRN.dat", "device"}, NameCase {L"aux", "device"}, NameCase {L"NUL.txt", "device"},
    NameCase {L"COM1", "device"}, NameCase {L"com9.DAT", "device"}, NameCase {L"LPT1.DAT", "device"},
    NameCase {L"lpt9.a.b", "device"}, NameCase {L"CON .DAT", "device"}, NameCase {L"COM\u00B9.DAT", "device"},
    NameCase {L"CONOUT$", "device"}, NameCase {L"C:\\fonts\\NUL\\X.DAT", "device"},
    NameCase {L"Z:/home/u/aux.dat", "device"}, NameCase {L"\\\\.\\COM1", "device"},
    NameCase {L"\\\\?\\C:\\games\\con.DAT", "device"}));

INSTANTIATE_TEST_SUITE_P(ChangedNames, WindowsNameTest, ::testing::Values(
    NameCase {L"X.DAT.", "dot or a space"}, NameCase {L"X.DAT ", "dot or a space"},
    NameCase {L"C:\\fonts.\\X.DAT", "dot or a space"}, NameCase {L"C:\\fonts \\X.DAT", "dot or a space"},
    NameCase {L"X.DAT:hidden", "stream"}, NameCase {L"C:\\fonts\\X.DAT::$DATA", "stream"}));

INSTANTIATE_TEST_SUITE_P(OrdinaryNames, WindowsNameTest, ::testing::Values(
    NameCase {L"CONSOLE.DAT", nullptr}, NameCase {L"COM10.DAT", nullptr}, NameCase {L"LPT0.DAT", nullptr},
    NameCase {L"COM.DAT", nullptr}, NameCase {L"NULL", nullptr}, NameCase {L"xcon.dat", nullptr},
    NameCase {L"C:\\fonts\\X.DAT", nullptr}, NameCase {L"..\\fonts\\.\\X.DAT", nullptr},
    NameCase {L"\\\\?\\C:\\fonts\\X.DAT", nullptr}, NameCase {L"\\\\server\\share\\X.DAT", nullptr},
    NameCase {L"C:\\\u0428\u0440\u0438\u0444\u0442\u044B\\\u0416.DAT", nullptr}, NameCase {L".hidden", nullptr},
    NameCase {L"C:/fonts/X.DAT", nullptr}));

// The reason quotes the refused name in UTF-8, whatever its script, so that the user can find it.
TEST(WindowsNameReason, QuotesTheNameInUtf8)
{
    const struct {
        const wchar_t* path;
        const char* quoted;
    } cases[] = {
        {L"C:\\\u0428\u0440\u0438\u0444\u0442\u044B.\\X.DAT", "\"\u0428\u0440\u0438\u0444\u0442\u044B.\""},
        {L"C:\\fonts\\\u0416.DAT:x", "\"\u0416.DAT:x\""},
        {L"\u043F\u0430\u043F\u043A\u0430\\con.\u0416", "\"con.\u0416\""},
        {L"\U0001F600 ", "\"\U0001F600 \""},
        // UTF-16 as Windows gives it: a pair of surrogates is one character, a lone one none.
        {L"\xD83D\xDE00 ", "\"\U0001F600 \""},
        {L"C:\\a\xD800" L"b.", "\"a\uFFFDb.\""},
    };
    for (const auto& c : cases) {
        const auto accepted = windows::whyNameRefused(c.path);
        ASSERT_FALSE(accepted) << c.quoted;
        EXPECT_NE(accepted.error().message.find(c.quoted), std::string::npos) << accepted.error().message;
    }
}

TEST(WindowsExtendedPath, PassesEveryKindOfFullPathUntouched)
{
    EXPECT_EQ(windows::extendedForm(L"C:\\fonts\\X.DAT"), L"\\\\?\\C:\\fonts\\X.DAT");
    EXPECT_EQ(windows::extendedForm(L"\\\\server\\share\\X.DAT"), L"\\\\?\\UNC\\server\\share\\X.DAT");
    EXPECT_EQ(windows::extendedForm(L"\\\\?\\C:\\X.DAT"), L"\\\\?\\C:\\X.DAT");
    for (const wchar_t* shown : {L"C:\\fonts\\X.DAT", L"\\\\server\\share\\X.DAT"})
        EXPECT_EQ(windows::withoutExtendedPrefix(windows::extendedForm(shown)), shown);
}

} // namespace
