// The file library's promises with what only Windows has: device names, names Windows changes,
// the read-only attribute, UTF-16 names, paths beyond MAX_PATH, hard links, junctions and
// another program's lock. Run under Wine by the Windows suite.
#include "FontFile.h"

#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes pattern(std::size_t size, std::uint8_t seed)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(seed + i * 7);
    return bytes;
}

const Bytes OldFont = pattern(95 + 188 * 8, 1);
const Bytes NewFont = pattern(95 + 188 * 16, 2);

std::wstring extended(const fs::path& path)
{
    return L"\\\\?\\" + fs::absolute(path).make_preferred().native();
}

void writeFile(const fs::path& path, const Bytes& bytes)
{
    const HANDLE file = ::CreateFileW(extended(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr));
    ::CloseHandle(file);
}

Bytes contentOf(const fs::path& path)
{
    const HANDLE file = ::CreateFileW(extended(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    Bytes bytes(1 << 16);
    DWORD got = 0;
    ::ReadFile(file, bytes.data(), DWORD(bytes.size()), &got, nullptr);
    ::CloseHandle(file);
    bytes.resize(got);
    return bytes;
}

DWORD attributesOf(const fs::path& path)
{
    return ::GetFileAttributesW(extended(path).c_str());
}

DWORD linksOf(const fs::path& path)
{
    const HANDLE file = ::CreateFileW(extended(path).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION information {};
    ::GetFileInformationByHandle(file, &information);
    ::CloseHandle(file);
    return information.nNumberOfLinks;
}

// Every name in the folder, hidden ones included: a save leaves no stray file.
std::set<std::wstring> namesIn(const fs::path& folder)
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found {};
    const HANDLE search = ::FindFirstFileW((extended(folder) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.insert(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

// Removes the folder and everything in it, through the wide calls so that long paths go too.
void removeTree(const fs::path& folder)
{
    for (const std::wstring& name : namesIn(folder)) {
        const fs::path entry = folder / name;
        const DWORD attributes = attributesOf(entry);
        ::SetFileAttributesW(extended(entry).c_str(), FILE_ATTRIBUTE_NORMAL);
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            removeTree(entry);
        else if (!::DeleteFileW(extended(entry).c_str()))
            ::RemoveDirectoryW(extended(entry).c_str());
    }
    ::RemoveDirectoryW(extended(folder).c_str());
}

// A junction (a mount point) at the empty folder link, leading to target; the system's error
// code where it makes none (Wine 8 makes none).
DWORD makeJunction(const fs::path& link, const fs::path& target)
{
    if (!::CreateDirectoryW(extended(link).c_str(), nullptr))
        return ::GetLastError();
    const HANDLE folder = ::CreateFileW(extended(link).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return ::GetLastError();
    // REPARSE_DATA_BUFFER's mount point form: the NT path, then the path to print.
    const std::wstring nt = L"\\??\\" + fs::absolute(target).make_preferred().native();
    const std::wstring print = fs::absolute(target).make_preferred().native();
    std::vector<WORD> data {0, WORD(nt.size() * 2), WORD(nt.size() * 2 + 2), WORD(print.size() * 2)};
    data.insert(data.end(), nt.begin(), nt.end());
    data.push_back(0);
    data.insert(data.end(), print.begin(), print.end());
    data.push_back(0);
    std::vector<std::uint8_t> buffer(8 + data.size() * 2);
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    const WORD length = WORD(data.size() * 2);
    std::memcpy(buffer.data(), &tag, 4);
    std::memcpy(buffer.data() + 4, &length, 2);
    std::memcpy(buffer.data() + 8, data.data(), data.size() * 2);
    DWORD returned = 0;
    const BOOL made = ::DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, buffer.data(), DWORD(buffer.size()), nullptr, 0,
                                        &returned, nullptr);
    const DWORD error = made ? 0 : ::GetLastError();
    ::CloseHandle(folder);
    if (error)
        ::RemoveDirectoryW(extended(link).c_str());
    return error;
}

class WindowsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Named by the process, the time and a count: a test's own name may hold a device name,
        // and Wine gives the processes of one run after another the same few ids.
        static int count = 0;
        root_ = fs::temp_directory_path()
            / ("dravik-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(::GetTickCount64()) + "-"
               + std::to_string(++count));
        ASSERT_TRUE(::CreateDirectoryW(extended(root_).c_str(), nullptr)) << ::GetLastError();
    }
    void TearDown() override { removeTree(root_); }
    fs::path path(const fs::path& relative) const { return root_ / relative; }

    fs::path root_;
};

// A name Windows takes for a device or changes on the way is refused for load and save, and the
// folder is left exactly as it was.
struct RefusedName {
    const char* name;
    const wchar_t* path;
};

void PrintTo(const RefusedName& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedNameTest : public WindowsFileTest, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNameTest, IsRefusedForLoadAndSaveLeavingTheFolderAlone)
{
    writeFile(path("FONT.DAT"), OldFont);
    const auto before = namesIn(root_);
    const fs::path target = root_ / GetParam().path;

    EXPECT_FALSE(readFontFile(target).has_value());
    const auto saved = writeFileSafely(target, NewFont);

    EXPECT_FALSE(saved.has_value());
    EXPECT_EQ(namesIn(root_), before);
    EXPECT_EQ(contentOf(path("FONT.DAT")), OldFont);
}

INSTANTIATE_TEST_SUITE_P(
    WindowsNames, RefusedNameTest,
    ::testing::Values(RefusedName {"Con", L"CON"}, RefusedName {"ConWithExtension", L"con.DAT"},
                      RefusedName {"Prn", L"Prn.dat"}, RefusedName {"Aux", L"AUX"}, RefusedName {"Nul", L"nul.txt"},
                      RefusedName {"Com1", L"COM1.DAT"}, RefusedName {"Com9", L"com9"}, RefusedName {"Lpt1", L"LPT1"},
                      RefusedName {"Lpt9", L"lpt9.dat"}, RefusedName {"DeviceAsFolder", L"NUL\\FONT.DAT"},
                      RefusedName {"TrailingDot", L"FONT.DAT."}, RefusedName {"TrailingSpace", L"FONT.DAT "},
                      RefusedName {"FolderWithTrailingDot", L".\\sub.\\FONT.DAT"},
                      RefusedName {"AlternateStream", L"FONT.DAT:stream"}, RefusedName {"Folder", L"."},
                      RefusedName {"TrailingSeparator", L"FONT.DAT\\"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsFileTest, AReadOnlyFileLoadsButIsNotReplaced)
{
    const fs::path file = path("FONT.DAT");
    writeFile(file, OldFont);
    ASSERT_TRUE(::SetFileAttributesW(extended(file).c_str(), FILE_ATTRIBUTE_READONLY));

    const auto loaded = readFontFile(file);
    const auto saved = writeFileSafely(file, NewFont);

    ASSERT_TRUE(loaded.has_value()) << loaded.error().message;
    EXPECT_EQ(loaded->bytes, OldFont);
    ASSERT_FALSE(saved.has_value());
    EXPECT_NE(saved.error().message.find("read-only"), std::string::npos) << saved.error().message;
    EXPECT_EQ(contentOf(file), OldFont);
    EXPECT_TRUE(attributesOf(file) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(namesIn(root_), std::set<std::wstring> {L"FONT.DAT"});
}

TEST_F(WindowsFileTest, AFolderIsRefusedForLoadAndSave)
{
    fs::create_directory(path("FONT.DAT"));

    EXPECT_FALSE(readFontFile(path("FONT.DAT")).has_value());
    EXPECT_FALSE(writeFileSafely(path("FONT.DAT"), NewFont).has_value());
    EXPECT_TRUE(fs::is_directory(path("FONT.DAT")));
}

// A new font and a replaced one, under names only the wide calls reach and beyond MAX_PATH: the
// bytes come back, the file is not left hidden, and no temporary file stays behind.
struct SavedName {
    const char* name;
    fs::path folder;
    fs::path file;
};

void PrintTo(const SavedName& c, std::ostream* out)
{
    *out << c.name;
}

class SavedNameTest : public WindowsFileTest, public ::testing::WithParamInterface<SavedName> {};

TEST_P(SavedNameTest, SavesANewFontThenReplacesItAndLoadsItBack)
{
    fs::path folder = root_;
    for (const fs::path& level : GetParam().folder) {
        folder /= level;
        ASSERT_TRUE(::CreateDirectoryW(extended(folder).c_str(), nullptr)) << ::GetLastError();
    }
    const fs::path file = folder / GetParam().file;

    const auto created = writeFileSafely(file, OldFont);
    ASSERT_TRUE(created.has_value()) << created.error().message;
    const auto replaced = writeFileSafely(file, NewFont);
    ASSERT_TRUE(replaced.has_value()) << replaced.error().message;
    const auto loaded = readFontFile(file);

    ASSERT_TRUE(loaded.has_value()) << loaded.error().message;
    EXPECT_EQ(loaded->bytes, NewFont);
    EXPECT_FALSE(attributesOf(file) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(namesIn(folder), std::set<std::wstring> {GetParam().file.native()});
}

INSTANTIATE_TEST_SUITE_P(
    Names, SavedNameTest,
    ::testing::Values(SavedName {"Plain", L"", L"FONT.DAT"},
                      SavedName {"CyrillicName", L"", L"\u0428\u0420\u0418\u0424\u0422.DAT"},
                      SavedName {"CyrillicFolder", L"\u0428\u0440\u0438\u0444\u0442\u044B", L"FONT.DAT"},
                      SavedName {"DeviceNameInsideAWord", L"", L"CONSOLE.DAT"},
                      // With the scratch folder's own path, well beyond MAX_PATH (260).
                      SavedName {"BeyondMaxPath", std::wstring(120, L'a') + L"\\" + std::wstring(120, L'b'),
                                 std::wstring(100, L'c') + L".DAT"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsFileTest, TheOldFilesAttributesAreKept)
{
    const fs::path file = path("FONT.DAT");
    writeFile(file, OldFont);
    ASSERT_TRUE(::SetFileAttributesW(extended(file).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    const auto saved = writeFileSafely(file, NewFont);

    ASSERT_TRUE(saved.has_value()) << saved.error().message;
    EXPECT_EQ(contentOf(file), NewFont);
    EXPECT_EQ(attributesOf(file) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE), DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
}

// A rename would split the names: the file is rewritten in place, and both names see the font.
TEST_F(WindowsFileTest, AFileWithTwoNamesIsRewrittenInPlace)
{
    const fs::path file = path("FONT.DAT");
    const fs::path other = path("COPY.DAT");
    writeFile(file, OldFont);
    ASSERT_TRUE(::CreateHardLinkW(extended(other).c_str(), extended(file).c_str(), nullptr));

    const auto saved = writeFileSafely(file, NewFont);

    ASSERT_TRUE(saved.has_value()) << saved.error().message;
    EXPECT_EQ(contentOf(file), NewFont);
    EXPECT_EQ(contentOf(other), NewFont);
    EXPECT_EQ(linksOf(file), 2u);
    EXPECT_EQ(namesIn(root_), (std::set<std::wstring> {L"COPY.DAT", L"FONT.DAT"}));
}

// Through a junction a save replaces the file that a load of the same path reads.
TEST_F(WindowsFileTest, ASaveThroughAJunctionReplacesTheFileALoadReads)
{
    fs::create_directory(path("real"));
    writeFile(path("real/FONT.DAT"), OldFont);
    if (const DWORD error = makeJunction(path("junction"), path("real")))
        GTEST_SKIP() << "this system makes no junctions (error " << error << ")";

    const auto saved = writeFileSafely(path("junction/FONT.DAT"), NewFont);
    const auto loaded = readFontFile(path("junction/FONT.DAT"));

    ASSERT_TRUE(saved.has_value()) << saved.error().message;
    ASSERT_TRUE(loaded.has_value()) << loaded.error().message;
    EXPECT_EQ(loaded->bytes, NewFont);
    EXPECT_EQ(contentOf(path("real/FONT.DAT")), NewFont);
    EXPECT_EQ(namesIn(path("real")), std::set<std::wstring> {L"FONT.DAT"});
}

// Another program holds the file locked: the save gives up after the wait, the old file whole,
// and so does a load.
TEST_F(WindowsFileTest, ALockedFileIsNeitherReplacedNorReadHalfWay)
{
    const fs::path file = path("FONT.DAT");
    writeFile(file, OldFont);
    const HANDLE other = ::CreateFileW(extended(file).c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    OVERLAPPED whole {};
    ASSERT_TRUE(::LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole));

    const auto saved = writeFileSafely(file, NewFont);
    const auto loaded = readFontFile(file);
    ::CloseHandle(other);

    ASSERT_FALSE(saved.has_value());
    EXPECT_NE(saved.error().message.find("another program"), std::string::npos) << saved.error().message;
    EXPECT_FALSE(loaded.has_value());
    EXPECT_EQ(contentOf(file), OldFont);
    EXPECT_EQ(namesIn(root_), std::set<std::wstring> {L"FONT.DAT"});
}

// Anything but a disk file is refused however it is named: here the console.
TEST_F(WindowsFileTest, AConsoleIsNotADiskFile)
{
    EXPECT_FALSE(readFontFile(L"\\\\.\\CONIN$").has_value());
    EXPECT_FALSE(writeFileSafely(L"\\\\.\\CONOUT$", NewFont).has_value());
}

} // namespace
