/*
 * Runs a long random sequence of user actions and compares the window with the model after each of
 * them. The generator draws an action, the fixture plays it on both sides, and the first problem
 * ends the test with the settings that replay it. The loop also remembers the slider of the last
 * action, so that whether slider changes merge does not depend on the machine's speed. Counts of
 * what was played are printed at the end, to show how much a run covered.
 */
#include "TForm1.h"
#include "ActionGenerator.h"
#include "SoakFixture.h"
#include "WindowCheck.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Fixed, so that a run without settings plays the same sequence each time.
constexpr std::uint64_t DefaultSeed = 20240611;
constexpr qulonglong DefaultActions = 60000;

// An unset variable and one that is no whole number, such as 60k or -5, both give the fallback. A
// plain 0 is a valid value and is used.
qulonglong fromEnvironment(const char* name, qulonglong fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The slider an action changes, if any: its keys and wheel, or a gesture that pressed it first.
Target sliderOf(const Action& action)
{
    switch (action.kind) {
    case Action::Kind::SliderKey:
    case Action::Kind::SliderWheel:
        return action.target;
    case Action::Kind::Press:
    case Action::Kind::Move:
    case Action::Kind::Release:
        // The moves and the release of a drag count for the slider that was pressed, wherever the
        // pointer is by then. A gesture on the matrix changes no slider.
        return action.gesture == Target::Matrix ? Target::Inert : action.gesture;
    default:
        return Target::Inert;
    }
}

TEST_F(Soak, RandomUserInputKeepsWindowDocumentHistoryAndFilesInStep)
{
    const std::uint64_t seed = fromEnvironment("SOAK_SEED", DefaultSeed);
    const qulonglong actions = fromEnvironment("SOAK_ACTIONS", DefaultActions);
    // Any value turns the trace on, even 0.
    const bool trace = qEnvironmentVariableIsSet("SOAK_TRACE");
    std::printf("[   SOAK   ] seed %llu (SOAK_SEED), %llu actions (SOAK_ACTIONS)\n", qulonglong(seed), actions);
    RecordProperty("seed", std::to_string(seed));
    ActionGenerator generator(seed, *geometry);
    std::array<qulonglong, Action::KindCount> kinds{};
    std::array<qulonglong, Action::FileCount> loads{};
    std::array<qulonglong, GlyphOperationCount> operations{};
    // A slider's changes merge with the last step only within one run of actions on that slider, one
    // right after the other, which the merge window of a second always covers: a slider that is not
    // the last action's may change only where its change cannot merge.
    Target lastSlider = Target::Inert;
    // Reads lastSlider by reference, so it follows the loop. After a width drag and then an undo,
    // lastSlider is inert, and the width may change only if the model would not merge it.
    const auto mayChange = [&](Target slider) { return slider == lastSlider || !model->sliderWouldMerge(slider); };
    qint64 longestInRun = 0;
    QElapsedTimer clock, sinceLast;
    clock.start();
    sinceLast.start();
    // The run goes on past the count until the last gesture has let go of every button.
    for (qulonglong index = 0; index < actions || generator.holding(); ++index) {
        // The choice depends on the model's present state through mayChange, so it has to be made
        // after the previous action was played in full.
        const Action action = generator.next(mayChange);
        ++kinds[std::size_t(action.kind)];
        if (action.kind == Action::Kind::Load)
            ++loads[std::size_t(action.file)];
        if (action.kind == Action::Kind::GlyphKey || (action.kind == Action::Kind::GlyphMenu && !action.dismissed))
            ++operations[std::size_t(action.operation)];
        if (trace)
            std::printf("%llu %s\n", index, action.describe().c_str());
        std::string problem = perform(action);
        // The comparison is skipped after a problem in the action itself, so that the first cause
        // is reported and not its consequences.
        if (problem.empty())
            problem = mismatchBetween(*window, *model);
        // The replay count is index + 1 because indices start at 0: a failure at action 41 needs
        // the 42 actions from 0 to 41.
        ASSERT_TRUE(problem.empty()) << "seed " << seed << ", action " << index << " (" << action.describe()
                                     << "): " << problem << "\nreplay with SOAK_SEED=" << seed
                                     << " SOAK_ACTIONS=" << index + 1 << " SOAK_TRACE=1";
        const Target slider = sliderOf(action);
        // The time runs from the end of the previous action, so it covers drawing, playing and
        // checking this one.
        if (slider != Target::Inert && slider == lastSlider)
            longestInRun = std::max(longestInRun, sinceLast.elapsed());
        // Set to inert by an action without a slider, which ends the run even if the same slider
        // comes next.
        lastSlider = slider;
        sinceLast.restart();
    }
    // The labels are tied to the counters by position, so a new or moved action kind has to be
    // matched here; the loads and answers below work the same way.
    std::printf("[   SOAK   ] %.1f s; press %llu, move %llu, release %llu, double click %llu, list click %llu, "
                "list key %llu, list wheel %llu, slider key %llu, slider wheel %llu, load %llu, save %llu, "
                "undo %llu, redo %llu, glyph key %llu, glyph menu %llu\n",
                double(clock.elapsed()) / 1000, kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6],
                kinds[7], kinds[8], kinds[9], kinds[10], kinds[11], kinds[12], kinds[13], kinds[14]);
    std::printf("[   SOAK   ] loads: good %llu, saved %llu, truncated %llu, too tall %llu, too large %llu, "
                "folder %llu, missing %llu, cancelled %llu\n",
                loads[0], loads[1], loads[2], loads[3], loads[4], loads[5], loads[6], loads[7]);
    std::printf("[   SOAK   ] asked about unsaved changes: save %llu, don't save %llu, cancel %llu, Escape %llu\n",
                answers[0], answers[1], answers[2], answers[3]);
    std::printf("[   SOAK   ] glyph operations:");
    for (int k = 0; k < GlyphOperationCount; ++k)
        std::printf("%s %s %llu", k ? "," : "", operationName(GlyphOperation(k)).c_str(), operations[std::size_t(k)]);
    std::printf("\n[   SOAK   ] history: %llu steps recorded, %llu changes merged into the step before, %llu runs "
                "undone back to nothing\n",
                model->history().recorded(), model->history().merged(), model->history().cancelledOut());
    // A pause above 1000 ms means that the window may have started a new step where the model
    // merged, so a history mismatch can come from a slow machine.
    std::printf("[   SOAK   ] longest pause between two actions of one slider run: %lld ms (steps merge "
                "within 1000 ms)\n",
                longestInRun);
}

} // namespace
