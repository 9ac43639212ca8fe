#pragma once

#include "Bytes.h"
#include "FileBytes.h"
#include "FileTree.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <ostream>
#include <vector>

// The file library's load and save with the tests' Qt names; why as the library says.
std::optional<Bytes> loadBytes(const QString& path, std::string* why = nullptr);
bool saveBytes(const QString& path, std::span<const std::uint8_t> bytes, QString* why = nullptr);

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
    // nobody has to reach the files inside; the temporary folder itself is private.
    void openToNobody() { setMode(root(), 0755); }

private:
    QTemporaryDir folder_;
    std::vector<std::function<void()>> undo_;
    mode_t previousUmask_ = 0;
};
