/*
 * Checks a TiLedMatrix apart from mouse gestures: the size it takes from its cells, the mapping
 * between positions and cells, the state of its indicators and the pixels it paints. The default
 * geometry recurs throughout: 16 x 16 cells of 10 pixels with gaps of 1 and a margin of 5 make a
 * widget of 186 x 186 whose first cell starts at 6,6. The expected numbers in the tables follow
 * from this, so a change to a default shifts them together.
 */
#include "TiLedMatrix.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using Cell = TiLedMatrix::Cell;

// Records the rectangles it is asked to paint.
class ProbedMatrix : public TiLedMatrix {
public:
    // One entry for each paint event, in order: the rectangle bounding all that the event exposes.
    std::vector<QRect> paintedRects;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        paintedRects.push_back(event->rect());
        TiLedMatrix::paintEvent(event);
    }
};

// --- Sizing and centring ---------------------------------------------------------------------

struct Change {
    // A setter and its argument, so that a case can list the calls to make in order.
    void (TiLedMatrix::*set)(int);
    int value;
};

TEST(TiLedMatrixSizing, SizesItselfToItsCellsKeepingItsCorner)
{
    const auto width = &TiLedMatrix::SetIndicatorWidth;
    const auto height = &TiLedMatrix::SetIndicatorHeight;
    const auto margin = &TiLedMatrix::SetOuterMargin;
    struct Case {
        const char* name;
        std::vector<Change> changes;
        QSize expected;
    };
    // A side is count * (cell + spacing) + 2 * margin: 16 * (10 + 1) + 10 = 186, and with cells of
    // 33, 16 * 34 + 10 = 554. Width stops at 3600 and height at 2880; a cell width of 300 would
    // need 4826. The "exactly the caps" case reaches both limits without being cut: 16 * 224 + 16
    // = 3600 and 16 * 179 + 16 = 2880.
    const std::vector<Case> cases = {
        {"defaults", {}, {186, 186}},
        {"designed cells of 33", {{width, 33}, {height, 33}}, {554, 554}},
        {"height 10 first", {{width, 33}, {height, 33}, {height, 10}}, {554, 186}},
        {"then width 10", {{width, 33}, {height, 33}, {height, 10}, {width, 10}}, {186, 186}},
        {"width capped", {{width, 300}}, {3600, 186}},
        {"height capped", {{height, 200}}, {186, 2880}},
        {"exactly the caps", {{margin, 8}, {width, 223}, {height, 178}}, {3600, 2880}},
        {"counts", {{&TiLedMatrix::SetColCount, 8}, {&TiLedMatrix::SetRowCount, 4}}, {98, 54}},
        {"spacing", {{&TiLedMatrix::SetSpacingHorizontal, 0}, {&TiLedMatrix::SetSpacingVertical, 3}}, {170, 218}},
        {"margin", {{margin, 0}}, {176, 176}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As a child the matrix has a position relative to this parent, which no window manager
        // can change, and the parent deletes it at the end of the case.
        QWidget parent;
        auto* matrix = new TiLedMatrix(&parent);
        matrix->move(35, 34);
        for (const Change& change : c.changes)
            (matrix->*change.set)(change.value);
        EXPECT_EQ(matrix->size(), c.expected);
        EXPECT_EQ(matrix->sizeHint(), c.expected);
        EXPECT_EQ(matrix->pos(), QPoint(35, 34));
    }
}

TEST(TiLedMatrixSizing, KeepsItsSizeWithoutAutoSizeAndCentresTheCells)
{
    TiLedMatrix matrix;
    matrix.SetAutoSize(false);
    matrix.SetIndicatorWidth(33);
    matrix.SetColCount(4);
    EXPECT_EQ(matrix.size(), QSize(186, 186));
    // Switching it back on resizes at once to the values set meanwhile: 4 * (33 + 1) + 10 = 146
    // wide.
    matrix.SetAutoSize(true);
    EXPECT_EQ(matrix.size(), QSize(146, 186));

    matrix.SetAutoSize(false);
    matrix.SetIndicatorWidth(10);
    matrix.SetColCount(16);
    // The cells need 176 pixels each way, so this leaves 24 spare across and 14 down.
    matrix.resize(200, 190);
    // (200 - 176) / 2 + 1 and (190 - 176) / 2 + 1.
    EXPECT_EQ(matrix.indicatorRect(0, 0), QRect(13, 8, 10, 10));
    // The spare room moves the cells without spreading them: 13 + 15 * 11 = 178 and 8 + 15 * 11 =
    // 173.
    EXPECT_EQ(matrix.indicatorRect(15, 15), QRect(178, 173, 10, 10));
    EXPECT_EQ(matrix.indicatorAt({13, 8}), (Cell{0, 0}));
    // Hit-testing has to use the same centring as the rectangles, so one pixel to the left of the
    // first cell is already a miss.
    EXPECT_EQ(matrix.indicatorAt({12, 8}), std::nullopt);
}

// --- Hit-testing -----------------------------------------------------------------------------

TEST(TiLedMatrixHitTest, MapsPositionsToCells)
{
    const std::optional<Cell> none;
    // A column is (x - 6) / 11 if the remainder is below 10: x 48 gives column 3 with remainder 9,
    // the cell's last pixel, and x 49 gives remainder 10, the gap. Negative positions need their
    // own cases because C++ division rounds toward zero: (-4 - 6) / 11 is 0, which could pass for
    // the first column.
    const std::vector<std::pair<QPoint, std::optional<Cell>>> cases = {
        {{6, 6}, Cell{0, 0}},   {{15, 15}, Cell{0, 0}}, {{15, 6}, Cell{0, 0}},    {{6, 15}, Cell{0, 0}},
        {{17, 6}, Cell{0, 1}},  {{6, 17}, Cell{1, 0}},  {{39, 28}, Cell{2, 3}},   {{48, 37}, Cell{2, 3}},
        {{171, 6}, Cell{0, 15}}, {{6, 171}, Cell{15, 0}}, {{180, 180}, Cell{15, 15}},
        // Gaps between cells.
        {{16, 6}, none}, {{6, 16}, none}, {{16, 16}, none}, {{170, 100}, none}, {{49, 30}, none},
        // Margins.
        {{5, 10}, none}, {{10, 5}, none}, {{0, 0}, none}, {{181, 10}, none}, {{10, 181}, none}, {{185, 185}, none},
        // Outside, where a release under the mouse grab lands.
        {{186, 10}, none}, {{10, 200}, none}, {{-1, 10}, none}, {{-4, 10}, none}, {{10, -4}, none},
        {{-5, -5}, none}, {{-16, -16}, none}, {{500, 500}, none},
    };
    TiLedMatrix matrix;
    for (const auto& [position, expected] : cases) {
        SCOPED_TRACE(testing::Message() << position.x() << "," << position.y());
        EXPECT_EQ(matrix.indicatorAt(position), expected);
    }
}

TEST(TiLedMatrixHitTest, CellRectanglesAgreeWithHitTesting)
{
    TiLedMatrix matrix;
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 16; ++col) {
            const QRect rect = matrix.indicatorRect(row, col);
            EXPECT_EQ(rect, QRect(6 + 11 * col, 6 + 11 * row, 10, 10));
            EXPECT_EQ(matrix.indicatorAt(rect.topLeft()), (Cell{row, col}));
            // QRect's bottomRight() is the last pixel inside, 48,37 for cell (2, 3), not the one
            // after it.
            EXPECT_EQ(matrix.indicatorAt(rect.bottomRight()), (Cell{row, col}));
        }
    }
}

// --- Indicator state -------------------------------------------------------------------------

TEST(TiLedMatrixState, StartsWithItsDefaults)
{
    TiLedMatrix matrix;
    // Compared as one list, so that a failure prints all the numbers side by side.
    EXPECT_EQ(std::vector<int>({matrix.RowCount(), matrix.ColCount(), matrix.IndicatorWidth(),
                                matrix.IndicatorHeight(), matrix.SpacingHorizontal(), matrix.SpacingVertical(),
                                matrix.OuterMargin()}),
              std::vector<int>({16, 16, 10, 10, 1, 1, 5}));
    EXPECT_TRUE(matrix.AutoSize());
    EXPECT_EQ(matrix.IndicatorActiveColor(), QColor(0, 255, 0));
    EXPECT_EQ(matrix.IndicatorInactiveColor(), QColor(0, 85, 0));
    EXPECT_EQ(matrix.BackGroundColor(), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(matrix.focusPolicy(), Qt::NoFocus);
    // Without mouse tracking Qt sends a widget moves only while a button is held, and hovering
    // over cells would go unreported.
    EXPECT_TRUE(matrix.hasMouseTracking());
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col)
            EXPECT_FALSE(matrix.GetIndicatorActive(row, col));
}

TEST(TiLedMatrixState, SetsOneIndicatorRowFirstWithoutEvents)
{
    TiLedMatrix matrix;
    int events = 0;
    // The generic lambda fits handlers with different arguments; a call to any of them counts.
    matrix.OnMouseDown = matrix.OnMouseUp = matrix.OnMouseMove = [&](auto...) { ++events; };
    matrix.OnMouseMoveIndicator = matrix.OnClickIndicator = [&](int, int) { ++events; };

    // Both cells lie off the diagonal, so an exchange of row and column would light (3, 2) or (15,
    // 0) instead.
    matrix.SetIndicatorActive(2, 3, true);
    matrix.SetIndicatorActive(0, 15, true);
    EXPECT_TRUE(matrix.GetIndicatorActive(2, 3));
    EXPECT_FALSE(matrix.GetIndicatorActive(3, 2));
    EXPECT_TRUE(matrix.GetIndicatorActive(0, 15));
    EXPECT_FALSE(matrix.GetIndicatorActive(15, 0));
    matrix.SetIndicatorActive(2, 3, false);
    EXPECT_FALSE(matrix.GetIndicatorActive(2, 3));
    EXPECT_TRUE(matrix.GetIndicatorActive(0, 15));
    EXPECT_EQ(events, 0);
}

TEST(TiLedMatrixState, RefusesIndicesOutsideTheMatrix)
{
    TiLedMatrix matrix;
    // Unequal counts tell the two limits apart. With 8 columns, (0, 8) and (8, 15) would be places
    // 8 and 79 in a row-by-row list of 128, so checking that place alone would let them through.
    matrix.SetColCount(8);
    const std::vector<std::function<void(int, int)>> calls = {
        [&](int row, int col) { matrix.SetIndicatorActive(row, col, true); },
        [&](int row, int col) { matrix.GetIndicatorActive(row, col); },
    };
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {16, 0}, {0, 8}, {8, 15}}) {
        SCOPED_TRACE(testing::Message() << row << "," << col);
        for (const auto& call : calls) {
            // Caught by hand because the message is checked as well as the type; an exception of
            // another type leaves the test and fails it.
            try {
                call(row, col);
                ADD_FAILURE() << "no exception";
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "Index out of bounds");
            }
        }
    }
    // The last valid cell, to show that the refusal starts just beyond it.
    EXPECT_NO_THROW(matrix.SetIndicatorActive(15, 7, true));
    EXPECT_TRUE(matrix.GetIndicatorActive(15, 7));
}

TEST(TiLedMatrixState, ANewCountClearsEveryIndicator)
{
    TiLedMatrix matrix;
    matrix.SetIndicatorActive(2, 3, true);
    matrix.SetRowCount(16);
    EXPECT_TRUE(matrix.GetIndicatorActive(2, 3)) << "an unchanged count keeps the state";

    // Cell (2, 3) still exists with 8 rows, so it reads as unlit because the state was cleared,
    // not because it was cut off.
    matrix.SetRowCount(8);
    EXPECT_FALSE(matrix.GetIndicatorActive(2, 3));
    EXPECT_THROW(matrix.GetIndicatorActive(8, 0), std::out_of_range);
    matrix.SetIndicatorActive(7, 15, true);
    // Growing clears the state too, although (7, 15) exists before and after.
    matrix.SetColCount(20);
    EXPECT_FALSE(matrix.GetIndicatorActive(7, 15));
    EXPECT_NO_THROW(matrix.SetIndicatorActive(7, 19, true));
}

TEST(TiLedMatrixState, RepaintsOnlyTheChangedCellAndLater)
{
    ProbedMatrix matrix;
    matrix.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&matrix));
    // Showing the matrix paints it whole. Those paints have to be over before the list is cleared,
    // or they would be taken for the result of the change below.
    QApplication::processEvents();
    matrix.paintedRects.clear();

    matrix.SetIndicatorActive(2, 3, true);
    EXPECT_TRUE(matrix.paintedRects.empty()) << "the repaint waits for the event loop";
    QApplication::processEvents();
    // Column 3 starts at 6 + 3 * 11 = 39 and row 2 at 6 + 2 * 11 = 28; the gaps around the cell
    // are not repainted.
    EXPECT_EQ(matrix.paintedRects, std::vector<QRect>{QRect(39, 28, 10, 10)});

    matrix.paintedRects.clear();
    matrix.SetIndicatorActive(2, 3, true);
    QApplication::processEvents();
    EXPECT_TRUE(matrix.paintedRects.empty()) << "nothing changed";
}

// --- Painting --------------------------------------------------------------------------------

TEST(TiLedMatrixPainting, PaintsFlatCellsOfTheLitAndUnlitColours)
{
    struct Case {
        QColor lit, background, unlit;
    };
    for (const Case& c : {Case{QColor(0, 255, 0), QColor(0xF0, 0xF0, 0xF0), QColor(0, 85, 0)},
                          Case{QColor(200, 100, 50), QColor(10, 20, 30), QColor(66, 33, 16)}}) {
        SCOPED_TRACE(c.lit.name().toStdString());
        TiLedMatrix matrix;
        matrix.SetIndicatorActiveColor(c.lit);
        matrix.SetBackGroundColor(c.background);
        // The test never sets the unlit colour; it follows from the lit one, each channel divided
        // by 3 and rounded down: 200, 100, 50 gives 66, 33, 16.
        EXPECT_EQ(matrix.IndicatorInactiveColor(), c.unlit);
        matrix.SetIndicatorActive(0, 0, true);
        matrix.SetIndicatorActive(15, 15, true);
        const QImage image = matrix.grab().toImage();
        // The areas below are in pixels of an unscaled image; at another size they would fall on
        // the wrong places, so the test stops here.
        ASSERT_EQ(image.size(), QSize(186, 186));

        // Cells (0, 0), (15, 15), (0, 1), (1, 0); the four margins; a column and a row of gaps.
        const std::vector<std::pair<QRect, QColor>> areas = {
            {{6, 6, 10, 10}, c.lit},         {{171, 171, 10, 10}, c.lit},    {{17, 6, 10, 10}, c.unlit},
            {{6, 17, 10, 10}, c.unlit},      {{0, 0, 186, 6}, c.background}, {{0, 0, 6, 186}, c.background},
            {{181, 0, 5, 186}, c.background}, {{0, 181, 186, 5}, c.background},
            {{16, 6, 1, 175}, c.background}, {{6, 16, 175, 1}, c.background},
        };
        // Every pixel is compared, since a border or shading inside a cell would show in only some
        // of them. The background is 6 pixels wide at the left and top but 5 at the right and
        // bottom, where the last cell ends at 180.
        for (const auto& [rect, colour] : areas)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    EXPECT_EQ(image.pixelColor(x, y), colour) << "at " << x << "," << y;
    }
}

TEST(TiLedMatrixPainting, APartialRepaintDrawsWhatAFullOneDraws)
{
    TiLedMatrix matrix;
    // Lights one cell in each row, and in a different column each time because 7 and 16 share no
    // factor: rows 0, 1 and 2 light columns 0, 7 and 14.
    for (int i = 0; i < 16; ++i)
        matrix.SetIndicatorActive(i, (i * 7) % 16, true);
    // Gives the first exposed rectangle a lit corner next to three unlit ones, so that drawing a
    // neighbour's state would show.
    matrix.SetIndicatorActive(2, 3, true);
    // The same format as the partial image, so that raw pixel values can be compared.
    const QImage full = matrix.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const std::vector<QRect> exposed = {
        {44, 33, 10, 10},   // corners of four cells and the gaps between them
        {16, 16, 1, 1},     // a gap alone
        {48, 37, 1, 1},     // the last pixel of a cell
        {0, 0, 7, 7},       // margin and the first pixel of the first cell
        {10, 10, 3, 3},     // inside the first cell
        {170, 100, 16, 30}, // the last column and the right margin
        {60, 6, 1, 175},    // a line of pixels through every row
    };
    for (const QRect& rect : exposed) {
        SCOPED_TRACE(testing::Message() << rect.x() << "," << rect.y());
        // Magenta appears nowhere in the matrix's colours here, so a pixel the repaint leaves out
        // cannot match by chance.
        QImage partial(matrix.size(), QImage::Format_RGB32);
        partial.fill(Qt::magenta);
        // The top-left of the exposed region lands on the target offset.
        matrix.render(&partial, rect.topLeft(), QRegion(rect), QWidget::RenderFlags());
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ASSERT_EQ(partial.pixel(x, y), full.pixel(x, y)) << "at " << x << "," << y;
    }
}

} // namespace
