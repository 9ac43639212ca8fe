// "Выровнять влево" and "Ширина по самому широкому" on the overview's selection through its
// context menu: one step of the history for the whole selection, the same glyphs as the
// companion's edit, the column remembered for the next time and the main window's menu.

#include "GlyphOperationActions.h"
#include "GlyphOperations.h"
#include "FontFormat.h"
#include "OverviewFixture.h"
#include "Bytes.h"
#include "DialogDriver.h"
#include "GlyphOperationCases.h"
#include "ProgramRun.h"

#include <QMenu>

namespace {

// Glyph indexes count from FirstCode, so this is the index of the letter A in the font, not its
// character code.
constexpr int CapitalA = 'A' - FirstCode;

class AlignmentInOverview : public OverviewInWindow {
protected:
    // Chooses the entry of the overview's context menu, opened by a right click on a cell.
    void chooseInContextMenu(const QStringList& entries, int glyph)
    {
        // The choice is armed before the click, because the menu opens as a result of it. The
        // click goes to the window's handle, not to the grid: Qt makes a context menu event only
        // from mouse input that comes through the window, hence the cell mapped to the overview's
        // coordinates.
        const auto chosen = chooseInNextMenu(entries);
        QTest::mouseClick(overview->windowHandle(), Qt::RightButton, {}, grid()->mapTo(overview, cellOf(glyph)));
        // A failed assertion here leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return *chosen; }, 2000)) << entries.join(QLatin1Char('/')).toStdString();
    }

    // Every glyph's ink moved to start anywhere from column 0 to 6, and one that fills the row.
    void drawGlyphsToAlign()
    {
        for (int glyph = 0; glyph < GlyphCount; ++glyph) {
            // Glyph 34, for example, gets six dots and three pixels in its first row. Its third
            // row starts one column further right, so the first row sets the left edge. The ink
            // ends at column 10 at the furthest, which leaves room for a small shift to the right.
            const std::string ink = std::string(std::size_t(glyph % 7), '.') + std::string(std::size_t(1 + glyph % 4), '#');
            window->Editor.changeGlyph(QStringLiteral("drawn"), glyph, drawnGlyph({ink, "", "." + ink}, glyph % 13));
        }
        // Pixels at columns 0 and 15: any move to the right would push the last one out of the
        // row. The next glyph has no ink at all, only a width.
        window->Editor.changeGlyph(QStringLiteral("drawn"), CapitalA, drawnGlyph({"#..............#"}, 16));
        window->Editor.changeGlyph(QStringLiteral("drawn"), CapitalA + 1, drawnGlyph({}, 5));
    }
};

TEST_F(AlignmentInOverview, AlignLeftOfTheWholeFontIsOneStepAndLeavesOnlyTheGlyphThatWouldLoseAPixel)
{
    drawGlyphsToAlign();
    const FontDocument before = font();
    clickCell(CapitalA + 2);
    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    // Counted after the drawing, which goes through the same editor, so that only the menu's step
    // is added.
    const int steps = window->Editor.stepCount();

    chooseInContextMenu({QStringLiteral("Выровнять влево с отступом"), QStringLiteral("отступ 1")}, CapitalA + 2);

    EXPECT_EQ(window->Editor.stepCount(), steps + 1);
    EXPECT_EQ(window->Editor.stepName(steps), QStringLiteral("Выровнять влево"));
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        // The expected glyph comes from the operation itself with the gap the overview remembers.
        // Where it gives no result, the glyph must be as it was.
        const auto aligned = alignedLeftGlyph(before.glyph(glyph), 1, overview->operations()->rememberedGap());
        EXPECT_EQ(font().glyph(glyph), aligned.value_or(before.glyph(glyph))) << glyph;
    }
    // Checked apart from the loop, which would also pass if the operation did give a result for
    // this glyph. Aligned to column 1, its pixel at column 15 would land on 16.
    EXPECT_EQ(font().glyph(CapitalA), before.glyph(CapitalA));
    EXPECT_EQ(logLines().back(),
              QStringLiteral("Выровнять влево: Символ №65 'A' оставлен как был, пиксель вышел бы за столбец 15."));
    EXPECT_EQ(overview->operations()->rememberedAlignColumn(), 1);

    // The same glyphs as the companion's edit of the font as it was.
    window->Editor.undo();
    // The undo also shows that the single step covers every changed glyph.
    EXPECT_EQ(font().FontTable(), before.FontTable());
    writeFileBytes(pathOf("ALIGN.DAT").toStdString(), writeFont(before));
    // The list of codes passes over 65, the glyph the editor left as it was, so both sides align
    // the same glyphs.
    const ProgramRun companion = runProgram(DRAVIK_FONT, {"edit", pathOf("ALIGN.DAT").toStdString(), "-o",
                                                          pathOf("ALIGNED.DAT").toStdString(), "--only", "33-64,66-126",
                                                          "--align-left=1"});
    ASSERT_EQ(companion.ExitCode, 0) << companion.Stderr;
    window->Editor.redo();
    const auto aligned = readFont(fileBytes(pathOf("ALIGNED.DAT").toStdString()));
    ASSERT_TRUE(aligned) << aligned.error().message;
    EXPECT_EQ(font().FontTable(), aligned->FontTable());
}

TEST_F(AlignmentInOverview, TheMainWindowsAlignLeftTakesTheColumnRememberedAndTheAutowidthGap)
{
    drawGlyphsToAlign();
    const FontDocument before = font();
    clickCell(CapitalA + 4);
    // This leaves 0 as the remembered gap; the alignments below are expected to use it.
    chooseInContextMenu({QStringLiteral("Автоширина с зазором"), QStringLiteral("зазор 0")}, CapitalA + 4);
    chooseInContextMenu({QStringLiteral("Выровнять влево с отступом"), QStringLiteral("отступ 3")}, CapitalA + 4);
    // Computed from the glyph before its automatic width, so the result may not depend on the
    // width it had. Its ink starts at column 1 and therefore moves two columns right.
    EXPECT_EQ(font().glyph(CapitalA + 4), alignedLeftGlyph(before.glyph(CapitalA + 4), 3, 0).value());

    clickCell(CapitalA + 5);
    ASSERT_TRUE(window->GlyphMenu->actions().contains(window->GlyphOperations->alignLeftAction()));
    // The glyph clicked in the overview is the one the main window's action works on. Nothing is
    // asked: column 3 and gap 0 come from the two choices made for the previous glyph.
    window->GlyphOperations->alignLeftAction()->trigger();
    EXPECT_EQ(font().glyph(CapitalA + 5), alignedLeftGlyph(before.glyph(CapitalA + 5), 3, 0).value());
}

TEST_F(AlignmentInOverview, WidthOfTheWidestGivesEverySelectedGlyphTheWidthOfTheWidestInOneStep)
{
    const std::vector<int> widths{3, 11, 0, 7};
    for (std::size_t i = 0; i < widths.size(); ++i)
        window->Editor.changeGlyph(QStringLiteral("drawn"), CapitalA + int(i), drawnGlyph({"#"}, widths[i]));
    // Wider than the four glyphs to be selected and right next to them. If the operation looked
    // past the selection, the common width would be 40 and not 11.
    window->Editor.changeGlyph(QStringLiteral("drawn"), CapitalA + 4, drawnGlyph({"#"}, 40));
    const FontDocument before = font();
    clickCell(CapitalA);
    clickCell(CapitalA + 3, Qt::ShiftModifier);
    const int steps = window->Editor.stepCount();

    // The right click lands on a cell inside the selection and must leave all four cells selected.
    chooseInContextMenu({QStringLiteral("Ширина по самому широкому")}, CapitalA + 1);

    EXPECT_EQ(window->Editor.stepCount(), steps + 1);
    for (int glyph = CapitalA; glyph < CapitalA + 4; ++glyph) {
        EXPECT_EQ(int(font().glyph(glyph).Width), 11) << glyph;
        EXPECT_EQ(font().glyph(glyph).Rows, before.glyph(glyph).Rows) << glyph;
    }
    EXPECT_EQ(font().glyph(CapitalA + 4), before.glyph(CapitalA + 4)) << "not selected";
    activateOverview();
    // A single Ctrl+Z in the grid brings back all the widths, since they changed in one step.
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(font().FontTable(), before.FontTable());
}

} // namespace
