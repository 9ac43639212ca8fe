// The editor's acts against a bare Qt window doing the same, under the X server that DISPLAY names
// (the benchmark's own Xvfb): a window opened by F2, F3 or F4, and a key in the main window, the
// preview and the overview. Each key goes through XTEST and is timed to the end of the repaint it
// causes, as the DAMAGE extension reports the drawing (the last drawing before the screen has been
// still for a while). Every round starts each program afresh, with settings of its own, the editor
// and the bare window alternately; a figure is the median over the rounds, a ratio the median of
// the rounds' ratios.
// Usage: act_compare EDITOR BARE FONT [ROUNDS]

#include "XScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int DefaultRounds = 9;
constexpr int KeysEachRun = 5;
// A repaint is over once nothing more has been drawn for this long; a window must show within the
// time-out.
constexpr int QuietMs = 120;
constexpr int TimeoutMs = 5000;
constexpr double OpenGoal = 1.5;
constexpr double KeyGoal = 1.3;
// The editor's main window and where its parts are, in its own coordinates.
constexpr int MainWidth = 379, MainHeight = 377;
constexpr int FirstGlyphX = 20, FirstGlyphY = 42;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// A program started with settings of its own, ended and cleaned away with the object; the screen
// forgets what it saw before, so that the program's windows are the first it sees.
class Started {
public:
    Started(XScreen& screen, const std::vector<std::string>& arguments)
    {
        screen.forget();
        char folder[] = "/tmp/act-settings-XXXXXX";
        if (mkdtemp(folder))
            settings_ = folder;
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable)
            if (std::strncmp(*variable, "XDG_CONFIG_HOME=", 16) != 0)
                variables.emplace_back(*variable);
        variables.push_back("XDG_CONFIG_HOME=" + settings_);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environment.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (!settings_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(settings_, ignored);
        }
    }
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    std::string settings_;
};

struct Run {
    bool ok = false;
    std::vector<double> samples;  // milliseconds from the key to the end of its repaint
    WindowBox opened;             // the window the act opened, if it opened one
};

// Shows the program's first window, clicks it at (x, y) so that it takes the keys, and waits
// until it is still. The window's box, or nothing when it did not show.
std::optional<WindowBox> showAndClick(XScreen& screen, int x, int y)
{
    const auto window = screen.nextMappedWindow(TimeoutMs);
    if (!window || !screen.lastDrawingAfter(0, QuietMs, TimeoutMs))
        return std::nullopt;
    const WindowBox box = screen.box(*window);
    const double clicked = XScreen::nowMs();
    screen.click(box.X + x, box.Y + y);
    screen.lastDrawingAfter(clicked, QuietMs, QuietMs);
    return box;
}

// One key, or nothing when it drew nothing.
std::optional<double> timedKey(XScreen& screen, const char* key, bool control = false)
{
    const double pressed = screen.key(key, control);
    const auto drawn = screen.lastDrawingAfter(pressed, QuietMs, TimeoutMs);
    if (!drawn)
        return std::nullopt;
    return *drawn - pressed;
}

// A key that opens a window: timed to the end of the new window's repaint.
Run timedOpen(XScreen& screen, const char* key)
{
    Run run;
    const auto time = timedKey(screen, key);
    const auto window = screen.nextMappedWindow(0);
    if (!time || !window)
        return run;
    run.samples.push_back(*time);
    run.opened = screen.box(*window);
    run.ok = true;
    return run;
}

// KeysEachRun presses of each key in turn, each timed on its own; samples[k] are those of keys[k].
Run timedKeys(XScreen& screen, const std::vector<std::pair<const char*, bool>>& keys, std::vector<std::vector<double>>& samples)
{
    Run run;
    samples.assign(keys.size(), {});
    for (int i = 0; i < KeysEachRun; ++i) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto time = timedKey(screen, keys[k].first, keys[k].second);
            if (!time)
                return run;
            samples[k].push_back(*time);
        }
    }
    run.ok = true;
    return run;
}

struct Programs {
    std::string editor, bare, font;
    std::vector<std::string> editorWithFont() const { return {editor, font}; }
    std::vector<std::string> bareOf(WindowBox box, std::optional<WindowBox> opens = std::nullopt) const
    {
        std::vector<std::string> arguments{bare, std::to_string(box.Width), std::to_string(box.Height)};
        if (opens) {
            arguments.push_back(std::to_string(opens->Width));
            arguments.push_back(std::to_string(opens->Height));
        }
        return arguments;
    }
};

// One act of the editor's and the bare window's counterpart, measured in the same round.
struct Act {
    const char* name;
    double goal;
    std::vector<double> editor, bare, ratios;

    void add(double editorMs, double bareMs)
    {
        editor.push_back(editorMs);
        bare.push_back(bareMs);
        ratios.push_back(editorMs / bareMs);
    }
};

// The editor with its font, the main window clicked on the first glyph; then a key opening a
// window, clicked at (x, y) of that window when given.
struct EditorOpened {
    Started program;
    std::optional<WindowBox> window;
    double openMs = 0;

    EditorOpened(XScreen& screen, const Programs& programs, const char* key, std::optional<std::pair<int, int>> clickAt)
        : program(screen, programs.editorWithFont())
    {
        if (!program.running() || !showAndClick(screen, FirstGlyphX, FirstGlyphY))
            return;
        const Run opened = timedOpen(screen, key);
        if (!opened.ok)
            return;
        openMs = opened.samples.front();
        window = opened.opened;
        if (clickAt) {
            const double clicked = XScreen::nowMs();
            screen.click(window->X + clickAt->first, window->Y + clickAt->second);
            screen.lastDrawingAfter(clicked, QuietMs, QuietMs);
        }
    }
};

struct BareShown {
    Started program;
    bool shown = false;

    BareShown(XScreen& screen, const std::vector<std::string>& arguments) : program(screen, arguments)
    {
        shown = program.running() && showAndClick(screen, 8, 8);
    }
};

bool openRound(XScreen& screen, const Programs& programs, const char* key, Act& act, WindowBox& size)
{
    double editorMs = 0;
    {
        EditorOpened editor(screen, programs, key, std::nullopt);
        if (!editor.window)
            return false;
        editorMs = editor.openMs;
        size = *editor.window;
    }
    BareShown bare(screen, programs.bareOf({0, 0, MainWidth, MainHeight}, size));
    if (!bare.shown)
        return false;
    const Run opened = timedOpen(screen, "F2");
    if (!opened.ok)
        return false;
    act.add(editorMs, opened.samples.front());
    return true;
}

// Keys in a window of the editor (the main one, or one opened by openKey, then clicked at clickAt)
// against the same keys in a bare window of that window's size.
bool keyRound(XScreen& screen, const Programs& programs, const char* openKey, std::pair<int, int> clickAt,
              const std::vector<std::pair<const char*, bool>>& setUp, const std::vector<std::pair<const char*, bool>>& keys,
              std::vector<Act*> acts)
{
    std::vector<std::vector<double>> editorSamples, bareSamples;
    WindowBox size{0, 0, MainWidth, MainHeight};
    {
        std::optional<EditorOpened> opened;
        std::optional<Started> mainOnly;
        if (openKey) {
            opened.emplace(screen, programs, openKey, clickAt);
            if (!opened->window)
                return false;
            size = *opened->window;
        } else {
            mainOnly.emplace(screen, programs.editorWithFont());
            if (!mainOnly->running() || !showAndClick(screen, clickAt.first, clickAt.second))
                return false;
        }
        for (const auto& [key, control] : setUp) {
            const double pressed = screen.key(key, control);
            screen.lastDrawingAfter(pressed, QuietMs, QuietMs);
        }
        if (!timedKeys(screen, keys, editorSamples).ok)
            return false;
    }
    BareShown bare(screen, programs.bareOf(size));
    if (!bare.shown || !timedKeys(screen, keys, bareSamples).ok)
        return false;
    for (std::size_t k = 0; k < acts.size(); ++k)
        acts[k]->add(median(editorSamples[k]), median(bareSamples[k]));
    return true;
}

void report(const Act& act, const char* against)
{
    const double ratio = median(act.ratios);
    std::printf("  %-40s %8.2f ms %8.2f ms %6.2f\n", act.name, median(act.editor), median(act.bare), ratio);
    std::printf("Goal: %s within %.2f x %s: %.2f (%s)\n", act.name, act.goal, against, ratio,
                ratio <= act.goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s EDITOR BARE FONT [ROUNDS]\n", argv[0]);
        return 2;
    }
    const Programs programs{argv[1], argv[2], argv[3]};
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : DefaultRounds;
    std::string whyNot;
    auto screen = XScreen::open(whyNot);
    if (!screen) {
        std::fprintf(stderr, "act_compare: %s\n", whyNot.c_str());
        return 1;
    }

    Act preview{"F2, the preview opens", OpenGoal, {}, {}, {}};
    Act overview{"F3, the overview opens", OpenGoal, {}, {}, {}};
    Act canvas{"F4, the canvas opens", OpenGoal, {}, {}, {}};
    Act nextGlyph{"the next glyph (Down)", KeyGoal, {}, {}, {}};
    Act typed{"a key typed in the preview", KeyGoal, {}, {}, {}};
    Act invert{"Ctrl+I on all 94 glyphs", KeyGoal, {}, {}, {}};
    Act undo{"its undo (Ctrl+Z)", KeyGoal, {}, {}, {}};
    WindowBox previewBox, overviewBox, canvasBox;
    for (int round = 0; round < rounds; ++round) {
        const bool ok = openRound(*screen, programs, "F2", preview, previewBox)
            && openRound(*screen, programs, "F3", overview, overviewBox)
            && openRound(*screen, programs, "F4", canvas, canvasBox)
            && keyRound(*screen, programs, nullptr, {FirstGlyphX, FirstGlyphY}, {}, {{"Down", false}}, {&nextGlyph})
            // The text field is the preview's top row, right of its label.
            && keyRound(*screen, programs, "F2", {previewBox.Width * 3 / 4, 16}, {}, {{"a", false}}, {&typed})
            // A click on the first cell of the grid, then every glyph selected.
            && keyRound(*screen, programs, "F3", {20, 50}, {{"a", true}}, {{"i", true}, {"z", true}}, {&invert, &undo});
        if (!ok) {
            std::fprintf(stderr, "act_compare: round %d: a window did not show, or a key drew nothing\n", round + 1);
            return 1;
        }
    }

    std::printf("Acts under X, key (XTEST) to the end of its repaint (DAMAGE), median of %d rounds:\n", rounds);
    std::printf("  %-40s %11s %11s %6s\n", "", "editor", "bare Qt", "ratio");
    for (const Act* act : {&preview, &overview, &canvas})
        report(*act, "a bare window opening one of its size");
    for (const Act* act : {&nextGlyph, &typed, &invert, &undo})
        report(*act, "a bare window's key to repaint");
    return 0;
}
