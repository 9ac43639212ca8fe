// Runs a program and its floor alternately as whole processes and compares their wall time and
// peak memory: the medians of each and the medians of the runs' ratios, against the goals given.
// One unrecorded run of each first, so that both find their files in the page cache.
// Usage: process_compare RUNS NAME TIME_GOAL MEMORY_GOAL RAW_FILE -- PROGRAM ARGS... -- FLOOR ARGS...
// RAW_FILE ("-" for none) gets one line "NAME program_ms floor_ms program_KiB floor_KiB"; a
// MEMORY_GOAL of "-" shows the memory without judging it.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Each launch goes through run(), which spawns one child, waits for it and fills a Measured.
// main() splits the command line into two argument vectors, gathers the figures of each pair of
// runs in parallel vectors and reduces them with median(). A run that fails ends the comparison
// with status 1 before any figures are printed, while a missed goal changes only the printed word.
extern char** environ;

namespace {

struct Measured {
    double ms = 0;
    double kib = 0;
};

// Takes its own copy, so sorting leaves the caller's run order alone. An even count averages the
// middle two: 1, 2, 4, 10 gives 3. The list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// argv must end with a null pointer, and argv[0] must be a path, since posix_spawn does not search
// PATH.
bool run(std::vector<char*>& argv, Measured& measured)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const double start = nowMs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so the message is made from that and not from
    // errno.
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return false;
    }
    int status = 0;
    rusage usage{};
    // A signal can interrupt the wait, which is then repeated; wait4 also reports the usage of
    // this child alone, not a total over earlier runs.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    measured.ms = nowMs() - start;
    measured.kib = double(usage.ru_maxrss);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        return false;
    }
    return true;
}

const char* verdict(double ratio, double goal)
{
    return ratio <= goal ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> program, floor;
    int separators = 0;
    // The count of separators picks the list: after the "--" at index 6 it is 1 and words go to
    // program, after the next it is 2 and they go to floor. A third "--" is refused below, so
    // neither command can take one as an argument.
    for (int i = 6; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            ++separators;
        else
            (separators == 1 ? program : floor).push_back(argv[i]);
    }
    // Two separators found from index 6 on mean that argv[6] exists, so the order of these tests
    // matters.
    if (argc < 6 || separators != 2 || std::strcmp(argv[6], "--") != 0 || program.empty() || floor.empty()) {
        std::fprintf(stderr, "usage: %s RUNS NAME TIME_GOAL MEMORY_GOAL RAW_FILE -- PROGRAM ARGS... -- FLOOR ARGS...\n", argv[0]);
        return 2;
    }
    // Added only after the emptiness checks, which the terminator would defeat.
    program.push_back(nullptr);
    floor.push_back(nullptr);
    // Text that is not a number counts as 0 and becomes one run, so the medians have a value.
    const int runs = std::max(1, std::atoi(argv[1]));
    const char* name = argv[2];
    const double timeGoal = std::atof(argv[3]);
    const bool memoryJudged = std::strcmp(argv[4], "-") != 0;
    const double memoryGoal = std::atof(argv[4]);

    Measured warm;
    if (!run(program, warm) || !run(floor, warm))
        return 1;
    std::vector<double> programMs, floorMs, programKib, floorKib, timeRatios, memoryRatios;
    for (int i = 0; i < runs; ++i) {
        Measured ours, least;
        if (!run(program, ours) || !run(floor, least))
            return 1;
        programMs.push_back(ours.ms);
        floorMs.push_back(least.ms);
        programKib.push_back(ours.kib);
        floorKib.push_back(least.kib);
        // Pairing neighbouring runs can differ from dividing the medians: 10/5, 20/8 and 30/20
        // have a median ratio of 2, while their medians give 20/8 = 2.5.
        timeRatios.push_back(ours.ms / least.ms);
        memoryRatios.push_back(ours.kib / least.kib);
    }
    const double timeRatio = median(timeRatios), memoryRatio = median(memoryRatios);
    std::printf("  %-30s %8.2f ms %8.2f ms %5.2f  %8.1f MiB %8.1f MiB %5.2f\n", name, median(programMs), median(floorMs),
                timeRatio, median(programKib) / 1024, median(floorKib) / 1024, memoryRatio);
    std::printf("Goal: %s within %.2f x its floor: %.2f (%s)", name, timeGoal, timeRatio, verdict(timeRatio, timeGoal));
    if (memoryJudged)
        std::printf("; memory within %.2f x: %.2f (%s)", memoryGoal, memoryRatio, verdict(memoryRatio, memoryGoal));
    std::printf("\n");
    if (std::strcmp(argv[5], "-") != 0) {
        // Appending lets successive comparisons collect their lines in one file.
        if (FILE* raw = std::fopen(argv[5], "a")) {
            std::fprintf(raw, "%s %.3f %.3f %.0f %.0f\n", name, median(programMs), median(floorMs), median(programKib),
                         median(floorKib));
            std::fclose(raw);
        }
    }
    return 0;
}
