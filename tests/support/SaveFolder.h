#pragma once

// A private folder for each test of the file library, in standard C++ only, so that the Windows
// suite has it too: its files written and read whole, second names, and what it holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Bytes of the size that differ from those of any other seed at every length.
Bytes savePattern(std::size_t size, std::uint8_t seed);

void writeBytes(const std::filesystem::path& path, const Bytes& bytes);
// The whole file; empty when there is none.
Bytes readBytes(const std::filesystem::path& path);
void linkTo(const std::filesystem::path& existing, const std::filesystem::path& newName);
// Every name in the folder, hidden ones too, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder);

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path(const std::string& name) const { return folder_ / name; }
    // Empties the folder for the next round of a test.
    void clearFolder();

private:
    std::filesystem::path folder_;
};
