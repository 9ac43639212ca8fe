// Runs every file of the folders (or the files) given as arguments through the fuzzer's entry point,
// so that the seeds and past findings are checked under the sanitizers by every normal test run.

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The input being replayed and this program's name, kept where a dying process can still print them.
char currentInput[4096] = "";
char programName[256] = "replay";

void writeRaw(const char* text)
{
    if (::write(STDERR_FILENO, text, std::strlen(text)) < 0)
        return;
}

// Broken invariants, sanitizer reports and escaped exceptions all end in abort, so the last line names the input.
void onAbort(int)
{
    writeRaw(programName);
    writeRaw(": FAILED on ");
    writeRaw(currentInput);
    writeRaw("\n");
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "%s: FAILED: %s\n", programName, message.c_str());
    return 1;
}

// Sized exactly, as libFuzzer does, so that a read one byte past the input is caught.
bool readBytes(const fs::path& path, std::vector<std::uint8_t>& bytes)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return false;
    bytes = std::vector<std::uint8_t>(std::size_t(size));
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    return bool(file);
}

} // namespace

// The sanitizers would otherwise exit quietly, past the abort handler.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

int main(int argc, char** argv)
{
    std::snprintf(programName, sizeof programName, "%s", fs::path(argv[0]).filename().c_str());
    if (argc < 2)
        return fail(std::string("usage: ") + programName + " <folder or file>...");

    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path argument = argv[i];
        std::error_code error;
        if (fs::is_regular_file(argument, error)) {
            inputs.push_back(argument);
        } else if (fs::is_directory(argument, error)) {
            std::vector<fs::path> files;
            for (const fs::directory_entry& entry : fs::directory_iterator(argument, error))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            if (error)
                return fail("cannot list " + argument.string() + ": " + error.message());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else {
            return fail(argument.string() + " is neither a folder nor a file");
        }
    }
    if (inputs.empty())
        return fail("no inputs to replay");

    std::signal(SIGABRT, onAbort);

    for (const fs::path& input : inputs) {
        std::vector<std::uint8_t> bytes;
        std::snprintf(currentInput, sizeof currentInput, "%s", input.c_str());
        if (!readBytes(input, bytes))
            return fail("cannot read " + input.string());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%s: all %zu inputs passed\n", programName, inputs.size());
    return 0;
}
