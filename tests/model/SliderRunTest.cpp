// A run of one slider's moves is one step of the history as long as each move comes within a
// second of the one before; the clock the model is given decides, and here the test moves it.

#include "FontEditor.h"
#include "SampleFonts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int CapitalA = 'A' - FirstCode;
constexpr int StartWidth = 8;
constexpr int StartHeight = 12;

struct Slider {
    const char* name;
    int start;
    std::function<void(FontEditor&, int)> moveTo;
    std::function<int(const FontDocument&)> position;
};

struct SliderMoves {
    const char* name;
    // When each move comes, from the first; each moves the slider one further.
    std::vector<std::chrono::milliseconds> moves;
    // How far from the start the slider is after each undo, the last at the start.
    std::vector<int> undoneTo;
};

TEST(SliderRun, MovesOfOneSliderEachWithinASecondOfTheLastAreOneStepAndALongerPauseStartsAnother)
{
    const std::vector<Slider> sliders = {
        {"the width", StartWidth, [](FontEditor& editor, int width) { editor.setWidth(CapitalA, width); },
         [](const FontDocument& font) { return int(font.glyph(CapitalA).Width); }},
        {"the height", StartHeight, [](FontEditor& editor, int height) { editor.setHeight(height); },
         [](const FontDocument& font) { return int(font.FontHeight()); }},
    };
    const std::vector<SliderMoves> runs = {
        {"two moves at once", {0ms, 0ms}, {0}},
        {"the second a millisecond short of a second later", {0ms, 999ms}, {0}},
        {"the second a second later", {0ms, 1000ms}, {0}},
        {"the second a millisecond more than a second later", {0ms, 1001ms}, {1, 0}},
        {"each a second after the one before, four seconds in all", {0ms, 1000ms, 2000ms, 3000ms, 4000ms}, {0}},
        {"a pause of more than a second in the middle", {0ms, 500ms, 1501ms, 2000ms}, {2, 0}},
        {"pauses between all", {0ms, 1500ms, 3000ms}, {2, 1, 0}},
    };
    FontDocument font = sampleFont(StartHeight);
    font.setWidth(CapitalA, StartWidth);
    const auto runStart = std::chrono::steady_clock::time_point{} + 10s;
    auto now = runStart;
    FontEditor editor([&now] { return now; });
    for (const Slider& slider : sliders)
        for (const SliderMoves& run : runs) {
            SCOPED_TRACE(std::string(slider.name) + ", " + run.name);
            editor.loadFont(font);
            int position = slider.start;
            for (const std::chrono::milliseconds at : run.moves) {
                now = runStart + at;
                slider.moveTo(editor, ++position);
            }
            ASSERT_EQ(slider.position(editor.font()), position);
            for (const int undone : run.undoneTo) {
                editor.undo();
                EXPECT_EQ(slider.position(editor.font()), slider.start + undone);
            }
            EXPECT_FALSE(editor.isModified());
        }
}

} // namespace
