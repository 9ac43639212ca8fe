#pragma once

// dravik-font run as a user's shell runs it, in a folder of its own for each test.

#include "FontFormat.h"
#include "Bytes.h"
#include "ProgramRun.h"
#include "SampleFonts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using Args = std::vector<std::string>;

inline Bytes firstBytesOf(Bytes bytes, std::size_t count)
{
    bytes.resize(std::min(bytes.size(), count));
    return bytes;
}

// The program's one line on standard error, naming the file and beginning with the message.
inline void expectOneLineAbout(const ProgramRun& run, const std::string& file, const std::string& message)
{
    const std::string start = "dravik-font: " + file + ": " + message;
    EXPECT_EQ(run.Stderr.substr(0, start.size()), start) << run.Stderr;
    EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
    EXPECT_TRUE(run.Stderr.ends_with('\n')) << run.Stderr;
}

class CompanionTest : public ::testing::Test {
protected:
    // The name's bytes as they are, whatever they encode.
    std::string path(const std::string& name) const { return folder_.path().toStdString() + '/' + name; }
    ProgramRun run(const Args& args) const { return runProgram(DRAVIK_FONT, args, folder_.path().toStdString()); }
    // A command line that a shell puts together, as "$0" for the program: for names whose
    // bytes are no UTF-8, which only a shell's printf passes on unchanged.
    ProgramRun runInShell(const std::string& commandLine) const
    {
        return runProgram("/bin/sh", {"-c", commandLine, DRAVIK_FONT}, folder_.path().toStdString());
    }

    void write(const std::string& name, const Bytes& bytes) const { writeFileBytes(path(name), bytes); }
    void writeText(const std::string& name, const std::string& text) const { write(name, Bytes(text.begin(), text.end())); }
    Bytes read(const std::string& name) const { return fileBytes(path(name)); }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

    FontDocument readGameFont(const std::string& name) const
    {
        auto font = readFont(read(name));
        EXPECT_TRUE(font.has_value()) << name;
        return font ? std::move(*font) : FontDocument();
    }

private:
    QTemporaryDir folder_;
};
