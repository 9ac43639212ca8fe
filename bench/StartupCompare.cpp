// Starts the editor and the bare Qt window alternately, each timed from its launch to its first
// paint, and prints the medians, the peak memory and the medians of the runs' editor-to-bare
// ratios against the goals given. Both run on the platform that QT_QPA_PLATFORM names (and
// DISPLAY, for a real X server); the editor gets FONT on its command line when one is named.
// Usage: startup_compare EDITOR BARE RUNS TIME_GOAL MEMORY_GOAL [FONT]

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

extern char** environ;

namespace {

struct Run {
    double mainMs = 0;
    double paintMs = 0;
    double peakMiB = 0;
};

struct Series {
    const char* name;
    const char* program;
    const char* argument;  // or nullptr
    std::vector<double> mainMs, paintMs, peakMiB;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0)
            text.append(buffer, std::size_t(count));
        else if (count == 0 || errno != EINTR)
            return text;
    }
}

// The child's stderr goes to a file that is shown only when the run fails: Qt's warnings about
// the offscreen platform would drown the figures otherwise.
bool launch(const char* program, const char* argument, Run& run, const std::string& errorLog)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "DRAVIK_LAUNCH_NS=", 17) != 0)
            variables.emplace_back(*variable);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    variables.push_back("DRAVIK_LAUNCH_NS=" + std::to_string(now.tv_sec * 1000000000LL + now.tv_nsec));
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* const arguments[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(spawned));
        return false;
    }
    const std::string output = readAll(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(output.c_str(), "main %lf paint %lf", &run.mainMs, &run.paintMs) != 2) {
        std::fprintf(stderr, "%s failed; its output:\n%s", program, output.c_str());
        const int logFd = open(errorLog.c_str(), O_RDONLY);
        std::fputs(readAll(logFd).c_str(), stderr);
        close(logFd);
        return false;
    }
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    return true;
}

const char* verdict(double ratio, double goal)
{
    return ratio <= goal ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s EDITOR BARE RUNS TIME_GOAL MEMORY_GOAL [FONT]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[3]));
    const double startupGoal = std::atof(argv[4]), memoryGoal = std::atof(argv[5]);
    const char* font = argc > 6 ? argv[6] : nullptr;
    char errorLog[] = "/tmp/startup-compare-XXXXXX";
    const int logFd = mkstemp(errorLog);
    if (logFd < 0) {
        std::perror("mkstemp");
        return 1;
    }
    close(logFd);

    Series editor{font ? "editor with font" : "editor", argv[1], font, {}, {}, {}};
    Series bare{"bare Qt window", argv[2], nullptr, {}, {}, {}};
    bool ok = true;
    // One unrecorded start of each first, so that both find the libraries and fonts in the page cache.
    for (Series* series : {&editor, &bare}) {
        Run warmUp;
        ok = ok && launch(series->program, series->argument, warmUp, errorLog);
    }
    for (int i = 0; ok && i < runs; ++i) {
        for (Series* series : {&editor, &bare}) {
            Run run;
            ok = ok && launch(series->program, series->argument, run, errorLog);
            series->mainMs.push_back(run.mainMs);
            series->paintMs.push_back(run.paintMs);
            series->peakMiB.push_back(run.peakMiB);
        }
    }
    unlink(errorLog);
    if (!ok)
        return 1;

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start-up on %s%s, median of %d runs each, alternating:\n", platform ? platform : "Qt's default platform",
                font ? ", a font on the editor's command line" : "", runs);
    std::printf("  %-16s %12s %16s %12s\n", "", "to main()", "to first paint", "peak RSS");
    for (const Series* series : {&editor, &bare})
        std::printf("  %-16s %9.2f ms %13.2f ms %8.1f MiB\n", series->name, median(series->mainMs),
                    median(series->paintMs), median(series->peakMiB));
    // The ratios of the runs taken in turn, so that a slow spell of the machine weighs on both.
    std::vector<double> paintRatios, memoryRatios;
    for (std::size_t i = 0; i < editor.paintMs.size(); ++i) {
        paintRatios.push_back(editor.paintMs[i] / bare.paintMs[i]);
        memoryRatios.push_back(editor.peakMiB[i] / bare.peakMiB[i]);
    }
    const double paintRatio = median(paintRatios);
    const double memoryRatio = median(memoryRatios);
    std::printf("  %-16s %12.2f %16.2f %12.2f\n", "editor / bare", median(editor.mainMs) / median(bare.mainMs),
                paintRatio, memoryRatio);
    const char* what = font ? " with a font" : "";
    std::printf("Goal: start-up%s to first paint <= %.2f x bare: %.2f (%s)\n", what, startupGoal, paintRatio,
                verdict(paintRatio, startupGoal));
    std::printf("Goal: peak memory%s <= %.2f x bare: %.2f (%s)\n", what, memoryGoal, memoryRatio, verdict(memoryRatio, memoryGoal));
    return 0;
}
