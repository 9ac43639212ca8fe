#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Bytes without a short period, different for each seed: an old file never matches a new one,
// and chunks written or read out of order show.
Bytes patternBytes(std::size_t size, std::uint8_t seed);

void writeFile(const QString& path, const Bytes& bytes);
Bytes readFile(const QString& path);
void makeFolder(const QString& path);
void makeLink(const QString& link, const QString& target);
void setMode(const QString& path, mode_t mode);
mode_t modeOf(const QString& path);

// Every entry under a folder with its type, permission bits and content; links by where they
// point. Comparing two of them tells whether anything at all changed, a stray file included.
using TreeSnapshot = std::map<std::string, std::string>;
TreeSnapshot snapshotTree(const QString& root);
std::string fileEntry(mode_t mode, const Bytes& bytes);

// A file size for the parametrised cases, named in the test's name.
struct SizeCase {
    const char* name;
    std::size_t size;
};

inline void PrintTo(const SizeCase& param, std::ostream* out)
{
    *out << param.name;
}

// A private folder for each test, and undo steps (unmount, unlock) that run before it is removed.
// The umask is 022 throughout, so that new files are 0644 wherever the tests run.
class ScratchFolderTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    QString root() const { return folder_.path(); }
    QString path(const QString& relative) const { return folder_.filePath(relative); }
    void atTearDown(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

private:
    QTemporaryDir folder_;
    std::vector<std::function<void()>> undo_;
    mode_t previousUmask_ = 0;
};
