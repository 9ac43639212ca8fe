/*
 * Loads fonts with known glyphs and checks that the matrix, the preview, the sliders, the size
 * label and the list all show the glyph selected. A font is built in memory, written to bytes and
 * loaded through the window; glyphs are then picked by mouse or keyboard. Showing a glyph moves
 * the sliders, which also edit it, so some tests write the font out again and compare it with the
 * loaded bytes.
 */
#include "TForm1.h"
#include "TiLedMatrix.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {

using GlyphDisplay = WindowFixture;

TEST_F(GlyphDisplay, ShowsEveryPixelOfTheSelectedGlyphOnTheMatrixAndThePreview)
{
    FontDocument font = sampleFont(16);
    font.setGlyph(0, GlyphRecord{});
    // The highest bit is column 0 and the lowest column 15, so 0x8001 lights just the two ends of
    // the row.
    font.setRow(0, 0, 0x8001);
    font.setWidth(1, 5);
    // 0x07FF covers columns 5 to 15. With a width of 5, which takes in columns 0 to 4, every lit
    // pixel of this row lies outside the glyph's width.
    font.setRow(1, 3, 0x07FF);  // pixels right of the width stay visible
    loadFontFile(writeFont(font));

    for (int col = 0; col < 16; ++col) {
        const bool lit = col == 0 || col == 15;
        EXPECT_EQ(matrixShows(0, col), lit) << col;
        EXPECT_EQ(previewShows(0, col), lit) << col;
    }
    for (int row = 1; row < 16; ++row)
        for (int col = 0; col < 16; ++col) {
            ASSERT_FALSE(matrixShows(row, col));
            ASSERT_FALSE(previewShows(row, col));
        }

    clickGlyph(1);
    for (int col = 0; col < 16; ++col) {
        EXPECT_EQ(matrixShows(3, col), col >= 5) << col;
        EXPECT_EQ(previewShows(3, col), col >= 5) << col;
    }
    EXPECT_EQ(window->iSlider->Position(), 5.0);
}

TEST_F(GlyphDisplay, ArrowKeysInTheListRedrawLikeAClick)
{
    const FontDocument font = sampleFont(12);
    loadFontFile(writeFont(font));
    // The load gives the list the focus; offscreen the window is not made active again by itself.
    EXPECT_EQ(window->focusWidget(), window->FontMatrixList);
    for (int index : {1, 2, 3}) {
        QTest::keyClick(window->FontMatrixList, Qt::Key_Down);
        ASSERT_EQ(window->FontMatrixList->currentRow(), index);
        // All 16 rows are compared, including the four below the font's height of 12.
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col)
                ASSERT_EQ(matrixShows(row, col), (font.FontTable()[index].Rows[row] & (0x8000u >> col)) != 0);
        EXPECT_EQ(window->iSlider->Position(), double(font.FontTable()[index].Width));
    }
}

TEST_F(GlyphDisplay, ShowingAGlyphNeverChangesTheDocument)
{
    // Widths and heights outside the sliders' range only move the sliders to their ends.
    struct Case {
        const char* name;
        int height;
        std::uint8_t firstWidth;
        std::uint8_t secondWidth;
    };
    // A width of 200 puts its slider at 16 and a height of 0 puts the other at 1. If a slider
    // wrote its end position back, the 200 would be stored as 16 and the bytes would differ.
    for (const Case& c : {Case{"zero width and height", 0, 0, 200}, Case{"wide glyphs", 8, 200, 0},
                          Case{"height above the start", 16, 1, 17}}) {
        SCOPED_TRACE(c.name);
        FontDocument font = sampleFont(c.height);
        font.setWidth(0, c.firstWidth);
        font.setWidth(1, c.secondWidth);
        const std::vector<std::uint8_t> bytes = writeFont(font);
        loadFontFile(bytes);
        clickGlyph(1);
        clickGlyph(0);
        // Ends on glyph 1, reached by key after both glyphs were shown by click; that is why the
        // second width is expected on the slider.
        QTest::keyClick(window->FontMatrixList, Qt::Key_Down);
        EXPECT_EQ(writeFont(window->Editor.font()), bytes);
        EXPECT_EQ(window->iSlider->Position(), std::clamp(double(c.secondWidth), 1.0, 16.0));
        EXPECT_EQ(window->iSliderY->Position(), std::clamp(double(c.height), 1.0, 16.0));
    }
}

TEST_F(GlyphDisplay, SelectingAGlyphOfTheSameWidthLeavesTheCaption)
{
    FontDocument font = sampleFont(10);
    font.setWidth(0, 1);
    font.setWidth(5, 1);
    const std::vector<std::uint8_t> bytes = writeFont(font);
    loadFontFile(bytes);
    // Both sliders already stood at the first glyph's width and the font's height, so no slider
    // handler ran; the label shows the sizes all the same.
    EXPECT_EQ(window->Label2->text(), QStringLiteral("1x10"));
    clickGlyph(5);
    EXPECT_EQ(window->Label2->text(), QStringLiteral("1x10"));
    // Here the width does change, from 1 to 3, so the label is also checked after the slider has
    // moved.
    clickGlyph(2);
    EXPECT_EQ(window->Label2->text(), QStringLiteral("3x10"));
    // Showing the sizes stores nothing.
    EXPECT_EQ(writeFont(window->Editor.font()), bytes);
}

// Whatever the user does in the list, exactly one line is highlighted: the glyph on the matrix.
TEST_F(GlyphDisplay, TheListAlwaysHighlightsTheGlyphBeingEdited)
{
    loadFontFile(writeFont(sampleFont(8)));
    QListWidget* list = window->FontMatrixList;
    // Qt keeps the current line and the selected lines apart, and Ctrl can change one without the
    // other, so both are checked.
    const auto expectOnlyTheCurrentLineHighlighted = [list](int row) {
        ASSERT_EQ(list->currentRow(), row);
        const QList<QListWidgetItem*> highlighted = list->selectedItems();
        ASSERT_EQ(highlighted.size(), 1);
        EXPECT_EQ(highlighted.front(), list->item(row));
    };
    const auto ctrlClick = [list](int row) {
        // The line's rectangle is in viewport coordinates and can be clicked only once the line is
        // scrolled into sight.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(row)).center());
    };

    {
        SCOPED_TRACE("Ctrl+click on the highlighted line");
        ctrlClick(0);
        expectOnlyTheCurrentLineHighlighted(0);
    }
    {
        SCOPED_TRACE("Ctrl+click on another line");
        ctrlClick(4);
        expectOnlyTheCurrentLineHighlighted(4);
        // In a list with extended selection a second Ctrl+click would switch the line off and
        // leave nothing highlighted.
        ctrlClick(4);
        expectOnlyTheCurrentLineHighlighted(4);
    }
    {
        SCOPED_TRACE("Ctrl+Space");
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        expectOnlyTheCurrentLineHighlighted(4);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        expectOnlyTheCurrentLineHighlighted(4);
    }
    {
        SCOPED_TRACE("click beside the lines");
        // Below the last line when scrolled to the end, where no line lies.
        list->scrollToBottom();
        // Two pixels under the last line. The assertions below make sure that the point is visible
        // and belongs to no line, otherwise the click would just select one.
        const QPoint below(10, list->visualItemRect(list->item(GlyphCount - 1)).bottom() + 2);
        ASSERT_TRUE(list->viewport()->rect().contains(below)) << "no room below the last line";
        ASSERT_FALSE(list->indexAt(below).isValid());
        for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, below);
            expectOnlyTheCurrentLineHighlighted(4);
        }
    }
}

} // namespace
