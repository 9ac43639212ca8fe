// The maps that come with the programs, and how the programs find them.

#include "CharacterMap.h"
#include "MapFolders.h"
#include "Unicode.h"
#include "MappedLine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

// A program of this build, as the tests run it.
const std::filesystem::path BuildProgram = std::filesystem::path(DRAVIK_BUILD_FOLDER) / "cli";

// Which key each letter is on is KeyboardLayoutMapTest's; here, that none is lost or doubled.
TEST(ShippedMapTest, JcukenPutsEveryRussianLetterIntoExactlyOneSlot)
{
    const auto file = findMapFile("jcuken", BuildProgram);
    ASSERT_TRUE(file) << file.error().message;
    const CharacterMap map = readMapFile(*file);
    std::u32string letters = U"\u0401\u0451";
    for (char32_t letter = U'\u0410'; letter <= U'\u044F'; ++letter)
        letters += letter;
    ASSERT_EQ(letters.size(), 66u);
    for (const char32_t letter : letters) {
        int places = 0;
        for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
            places += map.character(code) == letter;
        EXPECT_EQ(places, 1) << describeCharacter(letter);
    }
}

class MapFoldersTest : public ::testing::Test {
protected:
    // A prefix as cmake --install lays it out: the maps in share/dravik-font/maps, beside bin/
    // that holds the programs on Linux, beside the programs themselves on Windows.
    std::filesystem::path installedPrefix(const std::string& mapName) const
    {
        const std::filesystem::path prefix = prefix_.path().toStdString();
        std::filesystem::create_directories(programFolderOf(prefix));
        std::filesystem::create_directories(prefix / "share/dravik-font/maps");
        std::ofstream(prefix / "share/dravik-font/maps" / mapName) << "65 U+0416\n";
        return prefix;
    }

    static std::filesystem::path programFolderOf(const std::filesystem::path& prefix)
    {
#ifdef _WIN32
        return prefix;
#else
        return prefix / "bin";
#endif
    }

    // The folder of an installed program with no maps beside it.
    std::filesystem::path programWithoutMaps() const { return programFolderOf(elsewhere_.path().toStdString()); }

private:
    QTemporaryDir prefix_;
    QTemporaryDir elsewhere_;
};

TEST_F(MapFoldersTest, AnInstalledProgramFindsItsOwnMapsByBareName)
{
    const auto prefix = installedPrefix("latin.map");
    const auto maps = (prefix / "share/dravik-font/maps").lexically_normal();
    EXPECT_EQ(mapFolders(programFolderOf(prefix)), std::vector<std::filesystem::path>{maps});
    for (const char* name : {"latin", "latin.map"}) {
        const auto found = findMapFile(name, programFolderOf(prefix));
        ASSERT_TRUE(found) << name << ": " << found.error().message;
        EXPECT_EQ(*found, maps / "latin.map");
    }
    // Not the source tree's: an installed program has its own.
    const auto other = findMapFile("jcuken", programFolderOf(prefix));
    ASSERT_FALSE(other);
    EXPECT_EQ(other.error().message, "no such file, nor a map of that name in " + maps.string());
}

TEST_F(MapFoldersTest, AProgramOfTheBuildFindsTheSourceTreesMapsAfterInstalledOnes)
{
    EXPECT_EQ(mapFolders(BuildProgram), std::vector<std::filesystem::path>{DRAVIK_SOURCE_MAPS});
    EXPECT_EQ(*findMapFile("jcuken", BuildProgram), std::filesystem::path(DRAVIK_SOURCE_MAPS) / "jcuken.map");
}

TEST_F(MapFoldersTest, ANameWithAFolderOrAnExistingFileIsTakenAsItIs)
{
    const auto prefix = installedPrefix("latin.map");
    const auto file = prefix / "share/dravik-font/maps/latin.map";
    EXPECT_EQ(*findMapFile(file.string(), BuildProgram), file);
    // A path is never looked up among the installed maps, even when one of them has its name.
    EXPECT_EQ(findMapFile("nowhere/jcuken.map", BuildProgram).error().message, "no such file");
    EXPECT_EQ(findMapFile("", BuildProgram).error().message, "no such file");
    EXPECT_EQ(findMapFile("jcukenn", programWithoutMaps()).error().message,
              "no such file, and no folder of installed maps was found");
}

TEST_F(MapFoldersTest, AProgramThatCannotTellItsFolderLooksNotBesideTheCurrentFolder)
{
    const auto prefix = installedPrefix("latin.map");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(programFolderOf(prefix));
    const auto fromNowhere = mapFolders("");
    const auto fromRelative = mapFolders(".");
    std::filesystem::current_path(before);
    EXPECT_EQ(fromNowhere, std::vector<std::filesystem::path>{});
    EXPECT_EQ(fromRelative, std::vector<std::filesystem::path>{});
}

} // namespace
