#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>

// Standard output as the commands write it through std::cout, checked to the end: every write
// (the flush at the end and the close included) that fails is remembered, so that a full disk or
// a closed pipe is never taken for success. Installed on std::cout while it lives.
class StandardOutput : private std::streambuf {
public:
    StandardOutput();
    ~StandardOutput() override;
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Flushes and closes standard output and gives the program's exit status: the command's own
    // when all of it arrived; else, after one line naming the failure, 1. A reader that went
    // away (a closed pipe) ends the program quietly, as the broken pipe's signal would.
    int finish(int status);

private:
    int_type overflow(int_type character) override;
    int sync() override;
    bool drain();

    std::streambuf* previous_;
    int error_ = 0;  // the first write's failure, as errno said it
    // On the heap and never cleared: a page of it is touched only once output reaches it, where
    // the whole of a zeroed array in main's frame was 64 KiB of every run's peak memory.
    static constexpr std::size_t BufferSize = 64 * 1024;
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(BufferSize);
};
