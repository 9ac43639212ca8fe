/*
 * Tests how FontEditor groups edits into undo steps, names them, signals changes and tells whether
 * the font is modified. Each test starts from a freshly loaded font of height 12, with A and B
 * both 8 wide. The editor reads its time from the fixture's clock, so a test first moves the clock
 * and then makes the edit whose grouping depends on it.
 */
#include "FontEditor.h"
#include "Texts.h"
#include "SampleFonts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

// The editor addresses glyphs by slot, counted from FirstCode, not by character code.
constexpr int CapitalA = 'A' - FirstCode;
constexpr int CapitalB = 'B' - FirstCode;

// The model with a clock that stands still until the test moves it.
class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept unchanged after loading, so tests can compare the editor's font with it or load it
        // again.
        font = sampleFont(12);
        font.setWidth(CapitalA, 8);
        font.setWidth(CapitalB, 8);
        editor.loadFont(font);
    }

    // Counts from the fixed start, not from the last call: at(400ms) after at(300ms) moves the
    // clock on by 100 ms.
    void at(std::chrono::milliseconds sinceStart) { now = Time{} + 10s + sinceStart; }
    int width(int glyph) const { return editor.font().glyph(glyph).Width; }
    int steps() const { return editor.stepCount(); }

    // Declared before editor, so it is already initialised if the clock function is called during
    // the editor's construction.
    Time now = Time{} + 10s;
    FontEditor editor{[this] { return now; }};
    FontDocument font;
};

// Moves of one slider within a second of the last one are one step; a pause starts another.
TEST_F(Editor, SliderMovesWithinASecondOfTheLastAreOneStep)
{
    struct Move {
        std::chrono::milliseconds at;
        int width;
    };
    struct Case {
        const char* name;
        std::vector<Move> moves;
        // The widths that undo after undo goes back through, the last one the loaded width.
        std::vector<int> undoneTo;
    };
    // The second case lasts 2700 ms yet is one step, as no gap exceeds 900 ms. In the third, 1600
    // - 500 = 1100 ms splits off the last move, so the first undo gives 10 and the second 8.
    const std::vector<Case> cases = {
        {"one run", {{0ms, 9}, {400ms, 10}, {900ms, 11}}, {8}},
        {"each within a second of the one before", {{0ms, 9}, {900ms, 10}, {1800ms, 11}, {2700ms, 12}}, {8}},
        {"a pause of more than a second", {{0ms, 9}, {500ms, 10}, {1600ms, 11}}, {10, 8}},
        {"pauses between all", {{0ms, 9}, {1100ms, 10}, {2200ms, 11}}, {10, 9, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again clears the steps and returns the width to 8. The clock jumps back to the
        // case's first time as well, so no run may survive the load.
        editor.loadFont(font);
        for (const Move& move : c.moves) {
            at(move.at);
            editor.setWidth(CapitalA, move.width);
        }
        ASSERT_EQ(width(CapitalA), c.moves.back().width);
        EXPECT_EQ(steps(), int(c.undoneTo.size()));
        for (const int undone : c.undoneTo) {
            editor.undo();
            EXPECT_EQ(width(CapitalA), undone);
        }
        EXPECT_FALSE(editor.isModified());
    }
}

TEST_F(Editor, ARunEndsAtAnUndoAnotherGlyphOrTheOtherSlider)
{
    editor.setWidth(CapitalA, 9);
    at(100ms);
    editor.setWidth(CapitalB, 3);
    at(200ms);
    editor.setHeight(10);
    at(300ms);
    editor.setWidth(CapitalB, 4);
    // The edits are only 100 ms apart, so it is the change of glyph or slider that separates them.
    // The second width edit of B does not join its first, because the height edit lies between.
    EXPECT_EQ(steps(), 4);

    at(400ms);
    editor.undo();
    editor.redo();
    at(500ms);
    // Only 200 ms after B was set to 4, but the undo and redo closed that run. Undoing this edit
    // must therefore give 4, not 3.
    editor.setWidth(CapitalB, 5);
    EXPECT_EQ(steps(), 5);
    editor.undo();
    EXPECT_EQ(width(CapitalB), 4);
}

TEST_F(Editor, ARunBackToWhereItStartedLeavesNoStep)
{
    editor.setHeight(11);
    at(300ms);
    // Joins the run begun 300 ms earlier and restores the loaded height of 12, so the merged step
    // would change nothing and is dropped.
    editor.setHeight(12);
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(editor.isModified());
}

TEST_F(Editor, EachStepIsNamedForWhatTheUserDid)
{
    editor.beginStroke(true);
    // Both pixels belong to one stroke and must give one step, just as the inversion of two glyphs
    // below does.
    editor.paintPixel(0, 15);
    editor.paintPixel(1, 15);
    editor.endStroke();
    editor.setWidth(CapitalA, 3);
    editor.setHeight(5);
    editor.editGlyphs(Texts::InvertGlyph, {CapitalA, CapitalB}, [](FontDocument& f, int g) { return f.invertGlyph(g); });
    FontDocument imported = editor.font();
    // The height differs from the 5 set above, so the import really changes the font.
    imported.setHeight(7);
    editor.importFont(imported, std::nullopt);

    const QStringList expected = {Texts::PaintingStep, Texts::WidthStep, Texts::HeightStep, Texts::InvertGlyph,
                                  Texts::ImportStep};
    // Stops the test on a mismatch, since the loop below indexes expected by step number.
    ASSERT_EQ(steps(), expected.size());
    for (int i = 0; i < steps(); ++i)
        EXPECT_EQ(editor.stepName(i), expected[i]) << i;
}

TEST_F(Editor, AnUndoShowsTheGlyphItChangesAndTellsWhatChanged)
{
    editor.setCurrentGlyph(CapitalB);
    editor.editGlyphs(Texts::ClearGlyph, {CapitalB}, [](FontDocument& f, int g) { return f.clearGlyph(g); });
    // Moves away from the edited glyph, so the undo has to bring B back as the current one. The
    // spies are created after this and count only the undo's signals.
    editor.setCurrentGlyph(CapitalA);
    QSignalSpy current(&editor, &FontEditor::currentGlyphChanged);
    QSignalSpy changed(&editor, &FontEditor::glyphsChanged);

    editor.undo();
    EXPECT_EQ(editor.currentGlyph(), CapitalB);
    ASSERT_EQ(current.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<std::vector<int>>(), std::vector<int>{CapitalB});
    EXPECT_EQ(editor.font(), font);
}

TEST_F(Editor, AGlyphIsModifiedUntilItIsBackOrSaved)
{
    editor.setCurrentGlyph(CapitalA);
    // Paints the opposite of the pixel's present value, so the stroke is sure to change the glyph.
    editor.beginStroke(!font.pixel(CapitalA, 0, 0));
    editor.paintPixel(0, 0);
    editor.endStroke();
    EXPECT_TRUE(editor.glyphModified(CapitalA));
    EXPECT_FALSE(editor.glyphModified(CapitalB));
    editor.undo();
    EXPECT_FALSE(editor.glyphModified(CapitalA));
    editor.redo();
    editor.markSaved(QStringLiteral("SAVED.DAT"));
    EXPECT_FALSE(editor.glyphModified(CapitalA));
    EXPECT_FALSE(editor.isModified());
    // Now the font is as it was loaded but no longer as it was saved, so it counts as modified:
    // the save moved the clean state.
    editor.undo();
    EXPECT_TRUE(editor.glyphModified(CapitalA));
    EXPECT_TRUE(editor.isModified());
}

// A restored font is unsaved from the start, with nothing to undo; a load or a save after it is
// the clean state again, though the empty history had none.
TEST_F(Editor, ARestoredFontIsUnsavedUntilALoadOrASave)
{
    QSignalSpy modified(&editor, &FontEditor::modifiedChanged);
    // One signal is expected for becoming unsaved, and the load below brings the second for
    // becoming clean again.
    editor.restoreFont(sampleFont(7));
    EXPECT_TRUE(editor.isModified());
    EXPECT_FALSE(editor.canUndo());
    EXPECT_EQ(modified.count(), 1);
    editor.loadFont(font);
    EXPECT_FALSE(editor.isModified());
    EXPECT_EQ(modified.count(), 2);
    // Restored again so that the save, like the load before it, is tested from an unsaved font
    // with no steps.
    editor.restoreFont(sampleFont(7));
    editor.markSaved(QStringLiteral("SAVED.DAT"));
    EXPECT_FALSE(editor.isModified());
}

} // namespace
