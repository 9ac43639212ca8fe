// The overview "Упорядочить: по таблице символов" with the Russian map: the cells from А on in the
// map's order, and choosing, selecting, typing, the keys, a drag and an operation on the cells as
// they are shown, exactly as in code order.

#include "CharacterMap.h"
#include "EditorSettings.h"
#include "FontFormat.h"
#include "OverviewFixture.h"
#include "MappedLine.h"

#include <QComboBox>

namespace {

int glyphOf(char32_t letter, const CharacterMap& map)
{
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        if (map.character(code) == letter)
            return code - FirstCode;
    return -1;
}

class OverviewInMapOrder : public OverviewInWindow {
protected:
    void SetUp() override
    {
        OverviewInWindow::SetUp();
        map = shippedJcukenMap();
        window->Editor.setCharacterMap(map, std::string(DRAVIK_SOURCE_MAPS "/jcuken.map"));
        // The order box as a user sets it from the keyboard: down from "по кодам".
        overview->orderBox()->setFocus();
        QTest::keyClick(overview->orderBox(), Qt::Key_Down);
        ASSERT_EQ(overview->orderBox()->currentText(), QStringLiteral("по таблице символов"));
        QCoreApplication::processEvents();
    }

    // The cell at a place of the grid, counted from the first, left to right and down.
    int glyphInCell(int place) const
    {
        const QSize cell = grid()->cellSize();
        const QPoint centre(place % grid()->columns() * cell.width() + cell.width() / 2,
                            place / grid()->columns() * cell.height() + cell.height() / 2);
        return grid()->glyphAt(centre);
    }

    CharacterMap map;
};

TEST_F(OverviewInMapOrder, TheCellsStartWithAAndFollowTheMapsOrderWithTheOtherSlotsAfter)
{
    EXPECT_EQ(glyphInCell(0), glyphOf(U'А', map));
    EXPECT_EQ(glyphInCell(1), glyphOf(U'Б', map));
    const std::vector<int> codes = codesInMapOrder(map);
    for (int place = 0; place < GlyphCount; ++place)
        ASSERT_EQ(glyphInCell(place), codes[std::size_t(place)] - FirstCode) << place;
    EXPECT_EQ(glyphInCell(GlyphCount), -1);
    EXPECT_EQ(window->Editor.settings().number(QStringLiteral("overview/mapOrder"), 0, 0, 1), 1) << "the choice is remembered";

    // By code again, and the space's place before the first glyph is back.
    QTest::keyClick(overview->orderBox(), Qt::Key_Up);
    EXPECT_EQ(glyphInCell(0), -1);
    EXPECT_EQ(glyphInCell(1), 0);
}

TEST_F(OverviewInMapOrder, AShiftClickSelectsTheCellsBetweenAsShownAndDeleteClearsThemInOneStep)
{
    clickCell(glyphOf(U'А', map));
    clickCell(glyphOf(U'Г', map), Qt::ShiftModifier);
    std::vector<int> expected;
    for (const char32_t letter : std::u32string(U"АБВГ"))
        expected.push_back(glyphOf(letter, map));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(grid()->selectedGlyphs(), expected);
    const int steps = window->Editor.stepCount();

    QTest::keyClick(grid(), Qt::Key_Delete);

    EXPECT_EQ(window->Editor.stepCount(), steps + 1);
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const bool cleared = std::find(expected.begin(), expected.end(), glyph) != expected.end();
        EXPECT_EQ(font().glyph(glyph).Rows, cleared ? GlyphRecord{}.Rows : loaded.glyph(glyph).Rows) << glyph;
    }
}

TEST_F(OverviewInMapOrder, TheKeysMoveThroughTheCellsAsShownAndTypingALetterChoosesItsSlot)
{
    clickCell(glyphOf(U'А', map));
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_EQ(window->Editor.currentGlyph(), glyphOf(U'Б', map));
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(window->Editor.currentGlyph(), glyphInCell(1 + grid()->columns()));
    QTest::keyClick(grid(), Qt::Key_Home);
    EXPECT_EQ(window->Editor.currentGlyph(), glyphOf(U'А', map));
    QTest::keyClick(grid(), Qt::Key_End);
    EXPECT_EQ(window->Editor.currentGlyph(), glyphInCell(GlyphCount - 1));
    QTest::keyClick(grid(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid()->selectedGlyphs(), std::vector<int>{glyphInCell(GlyphCount - 1)});

    QTest::sendKeyEvent(QTest::Press, grid(), Qt::Key_unknown, QStringLiteral("Ж"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, grid(), Qt::Key_unknown, QStringLiteral("Ж"), Qt::NoModifier);
    EXPECT_EQ(window->Editor.currentGlyph(), ':' - FirstCode);
    EXPECT_EQ(grid()->selectedGlyphs(), std::vector<int>{':' - FirstCode});
}

TEST_F(OverviewInMapOrder, ADragCopiesTheGlyphOfTheCellOntoTheCellItIsDroppedOn)
{
    const int from = glyphOf(U'Я', map);
    const int to = glyphOf(U'А', map);
    dragCell(from, to);
    EXPECT_EQ(font().glyph(to).Rows, loaded.glyph(from).Rows);
    EXPECT_EQ(font().glyph(to).Width, loaded.glyph(from).Width);
    EXPECT_EQ(font().glyph(from), loaded.glyph(from));
}

} // namespace
