/*
 * Gives each test a new folder under the system's temporary one and removes it afterwards, with
 * helpers to fill, read and list it. writeBytes() and linkTo() fail the test through ASSERT, which
 * leaves only the helper, so the caller still runs on.
 */
#include "SaveFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

Bytes savePattern(std::size_t size, std::uint8_t seed)
{
    Bytes bytes(size);
    // The i >> 8 term keeps blocks of 256 from being alike: with seed 1, byte 0 is 31 and byte 256
    // is 32.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(seed * 31 + i * 7 + (i >> 8));
    return bytes;
}

void writeBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

Bytes readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void linkTo(const fs::path& existing, const fs::path& newName)
{
    std::error_code error;
    fs::create_hard_link(existing, newName, error);
    ASSERT_FALSE(error) << error.message();
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The iterator's order is unspecified, so tests can compare lists only once sorted.
    std::sort(names.begin(), names.end());
    return names;
}

void SaveFolderTest::SetUp()
{
    std::random_device seed;
    folder_ = fs::temp_directory_path() / ("dravik-test-" + std::to_string(seed()) + std::to_string(seed()));
    // create_directory() gives false for a folder that is already there, so a clash of names fails
    // the test rather than sharing files.
    ASSERT_TRUE(fs::create_directory(folder_)) << folder_;
}

void SaveFolderTest::TearDown()
{
    // With an error code remove_all() does not throw; a folder that cannot be removed is left.
    std::error_code error;
    fs::remove_all(folder_, error);
}

void SaveFolderTest::clearFolder()
{
    // Removes the entries but keeps the folder, so path() stays usable.
    for (const auto& entry : fs::directory_iterator(folder_))
        fs::remove_all(entry.path());
}
