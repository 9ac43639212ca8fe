// The windows on a screen scaled by QT_SCALE_FACTOR (the suite runs these cases at 125, 150 and
// 200 %): every cell is drawn in whole device pixels of one size, the grid lines are of one
// thickness, and no text is cut off. The cell sizes are measured in the windows' own pictures.

#include "FontFormat.h"
#include "FontOverviewWindow.h"
#include "GlyphCanvas.h"
#include "GlyphCanvasWindow.h"
#include "GlyphGridView.h"
#include "TextPreviewView.h"
#include "TextPreviewWindow.h"
#include "TiLedMatrix.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

struct ColourRun {
    QRgb colour;
    int length;
};

// The runs of one colour along a line of the picture, from `from` in steps of `step`, `count` pixels.
std::vector<ColourRun> runsAlong(const QImage& picture, QPoint from, QPoint step, int count)
{
    std::vector<ColourRun> runs;
    for (QPoint at = from; count-- > 0 && picture.rect().contains(at); at += step) {
        const QRgb colour = picture.pixel(at) | 0xFF000000;
        if (!runs.empty() && runs.back().colour == colour)
            ++runs.back().length;
        else
            runs.push_back({colour, 1});
    }
    return runs;
}

// What the runs of a row of cells say: the lengths of the cells (runs of the cells' colours) and
// of whatever lies between two of them.
struct CellRow {
    std::vector<int> cells;
    std::vector<int> between;
};

CellRow cellRow(const std::vector<ColourRun>& runs, const std::set<QRgb>& cellColours)
{
    CellRow row;
    int sinceCell = -1;
    for (const ColourRun& run : runs) {
        if (cellColours.contains(run.colour)) {
            if (sinceCell > 0)
                row.between.push_back(sinceCell);
            row.cells.push_back(run.length);
            sinceCell = 0;
        } else if (sinceCell >= 0) {
            sinceCell += run.length;
        }
    }
    return row;
}

bool allEqual(const std::vector<int>& lengths)
{
    return std::adjacent_find(lengths.begin(), lengths.end(), std::not_equal_to<>()) == lengths.end();
}

std::string describe(const std::vector<int>& lengths)
{
    std::string text;
    for (const int length : lengths)
        text += std::to_string(length) + ' ';
    return text;
}

// The first two glyphs ('!' and '"') lit like a chessboard, so that neighbouring cells differ and
// every cell shows.
FontDocument chessboardFont()
{
    FontDocument font;
    font.replaceFont(GlyphTable{}, 16, {});
    for (int glyph = 0; glyph < 2; ++glyph) {
        for (int row = 0; row < GlyphRowSlots; ++row)
            for (int col = 0; col < GlyphColumns; ++col)
                font.setPixel(glyph, row, col, (row + col) % 2 == 0);
        font.setWidth(glyph, 16);
    }
    return font;
}

class HighDpi : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ratio = window->devicePixelRatioF();
        ASSERT_GT(ratio, 1.0) << "run with QT_SCALE_FACTOR set";
        loadFontFile(writeFont(chessboardFont()));
        clickGlyph(0);
    }

    // The picture of a top-level window, in its device pixels, and where a point of one of its
    // widgets lies in it.
    static QImage pictureOf(QWidget* topLevel) { return topLevel->grab().toImage(); }
    QPoint inPicture(const QWidget* widget, QPointF at) const
    {
        const QPointF logical = QPointF(widget->mapTo(widget->window(), QPoint(0, 0))) + at;
        return QPoint(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)));
    }

    // Every cell of the row through `from` is as long as the others, and so is every gap between two,
    // and there are `count` of them; the last `covered` cells may be partly drawn over.
    void expectEvenCells(const QImage& picture, QPoint from, QPoint step, int span, const std::set<QRgb>& colours,
                         int count, double logicalCell, double logicalGap, int covered = 0) const
    {
        CellRow row = cellRow(runsAlong(picture, from, step, span), colours);
        ASSERT_EQ(int(row.cells.size()), count) << describe(row.cells);
        row.cells.resize(std::size_t(count - covered));
        row.between.resize(std::size_t(count - 1 - covered));
        EXPECT_TRUE(allEqual(row.cells)) << "cells of uneven sizes: " << describe(row.cells);
        EXPECT_LE(std::abs(row.cells.front() - logicalCell * ratio), std::max(1.0, ratio)) << "cell " << row.cells.front();
        if (logicalGap > 0) {
            EXPECT_TRUE(allEqual(row.between)) << "gaps of uneven sizes: " << describe(row.between);
            EXPECT_GE(row.between.front(), 1);
            EXPECT_LE(std::abs(row.between.front() - logicalGap * ratio), 1.0) << "gap " << row.between.front();
        }
    }

    // The window a key of the glyph list opens, once it is on the screen; null when it is not.
    template <typename Window>
    Window* openedWith(Qt::Key key, Window* (Workbench::*opened)() const) const
    {
        QTest::keyClick(window->FontMatrixList, key);
        Window* shown = (workbench.get()->*opened)();
        return shown && QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
    }

    double ratio = 1;
};

TEST_F(HighDpi, TheMatrixCellsAreWholeDevicePixelsOfOneSizeWithOneGap)
{
    const TiLedMatrix* matrix = window->iLedMatrix;
    const QImage picture = pictureOf(window);
    const std::set<QRgb> cells{matrix->IndicatorActiveColor().rgb(), matrix->IndicatorInactiveColor().rgb()};
    const QPoint firstCell = inPicture(matrix, matrix->indicatorRect(0, 0).center());
    const QPoint left = inPicture(matrix, QPointF(0, matrix->indicatorRect(0, 0).center().y()));
    const QPoint top = inPicture(matrix, QPointF(matrix->indicatorRect(0, 0).center().x(), 0));
    const int span = int(matrix->width() * ratio);
    expectEvenCells(picture, left, {1, 0}, span, cells, GlyphColumns, 10, 1);
    expectEvenCells(picture, top, {0, 1}, span, cells, GlyphRowSlots, 10, 1);
    // Sharp: inside the grid nothing but the two cell colours and the background.
    const QPoint lastCell = inPicture(matrix, matrix->indicatorRect(15, 15).center());
    std::set<QRgb> seen;
    for (int y = firstCell.y(); y <= lastCell.y(); ++y)
        for (int x = firstCell.x(); x <= lastCell.x(); ++x)
            seen.insert(picture.pixel(x, y) | 0xFF000000);
    std::set<QRgb> expected = cells;
    expected.insert(matrix->BackGroundColor().rgb());
    EXPECT_EQ(seen, expected) << seen.size() << " colours";
}

TEST_F(HighDpi, TheCanvasCellsAndGridLinesAreEven)
{
    ASSERT_NE(openedWith(Qt::Key_F4, &Workbench::canvas), nullptr);
    const GlyphCanvas* canvas = workbench->canvas()->canvas();
    // Sizes whose window fits the screen at 200 %.
    for (const int cellSize : {8, 11, 16}) {
        SCOPED_TRACE(cellSize);
        workbench->canvas()->canvas()->setCellSize(cellSize);
        QCoreApplication::processEvents();
        const QImage picture = pictureOf(workbench->canvas());
        const std::set<QRgb> cells{qRgb(0, 255, 0), qRgb(0, 85, 0)};
        const QRect first = canvas->cellRect({0, 0});
        const QPoint left = inPicture(canvas, QPointF(first.left() - 2, first.center().y()));
        const QPoint top = inPicture(canvas, QPointF(first.center().x(), first.top() - 2));
        const int span = int((GlyphColumns * (cellSize + 1) + 4) * ratio);
        // Across, the last column ends under the width guide (the glyph is 16 wide), drawn over it.
        expectEvenCells(picture, left, {1, 0}, span, cells, GlyphColumns, cellSize, 1, 1);
        expectEvenCells(picture, top, {0, 1}, span, cells, GlyphRowSlots, cellSize, 1);
        // A click at a cell's centre reaches that cell.
        EXPECT_EQ(canvas->cellAt(QPointF(canvas->cellRect({5, 9}).center())), (Cell{5, 9}));
    }
}

TEST_F(HighDpi, TheOverviewDrawsEachFontPixelAsAnEvenSquare)
{
    ASSERT_NE(openedWith(Qt::Key_F3, &Workbench::overview), nullptr);
    const GlyphGridView* grid = workbench->overview()->grid();
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        workbench->overview()->scaleBox()->setValue(scale);
        QCoreApplication::processEvents();
        const QImage picture = pictureOf(workbench->overview());
        // The glyph's picture: where its lit and unlit pixels are, within its box.
        const QRect box(inPicture(grid, grid->pixelBox(0).topLeft()) - QPoint(2, 2),
                        inPicture(grid, grid->pixelBox(0).bottomRight()) + QPoint(2, 2));
        const std::set<QRgb> lit{grid->litColour().rgb()};
        const std::set<QRgb> ink{grid->litColour().rgb(), qRgb(0, 0, 0)};
        QRect drawn;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (ink.contains(picture.pixel(x, y) | 0xFF000000))
                    drawn |= QRect(x, y, 1, 1);
        ASSERT_FALSE(drawn.isEmpty());
        const std::vector<ColourRun> across = runsAlong(picture, drawn.topLeft() - QPoint(1, 0), {1, 0}, drawn.width() + 2);
        const std::vector<ColourRun> down = runsAlong(picture, drawn.topLeft() - QPoint(0, 1), {0, 1}, drawn.height() + 2);
        // Lit and unlit pixels take turns: every run inside the glyph is one pixel, all of one length.
        for (const auto& runs : {across, down}) {
            std::vector<int> pixels;
            for (std::size_t k = 1; k + 1 < runs.size(); ++k)
                pixels.push_back(runs[k].length);
            ASSERT_EQ(int(pixels.size()), GlyphColumns) << describe(pixels);
            EXPECT_TRUE(allEqual(pixels)) << "pixels of uneven sizes: " << describe(pixels);
            EXPECT_LE(pixels.front(), scale * ratio);
            EXPECT_TRUE(lit.contains(runs[1].colour));
        }
    }
}

TEST_F(HighDpi, TheTextPreviewDrawsEachFontPixelAsAnEvenSquareAndAClickFindsItsGlyph)
{
    ASSERT_NE(openedWith(Qt::Key_F2, &Workbench::textPreview), nullptr);
    workbench->textPreview()->textField()->setText(QStringLiteral("!\""));
    const TextPreviewView* view = workbench->textPreview()->view();
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        workbench->textPreview()->scaleBox()->setValue(scale);
        QCoreApplication::processEvents();
        const QImage picture = pictureOf(workbench->textPreview());
        const QPoint left = inPicture(view, QPointF(2, TextPreviewView::Margin + 0.25 * scale));
        const std::vector<ColourRun> runs = runsAlong(picture, left, {1, 0}, int(view->width() * ratio) - 4);
        // Two chessboard glyphs side by side: 32 pixels taking turns, the last as black as the paper.
        std::vector<int> pixels;
        for (std::size_t k = 1; k < runs.size() && pixels.size() < 2 * GlyphColumns - 1; ++k)
            pixels.push_back(runs[k].length);
        ASSERT_EQ(int(pixels.size()), 2 * GlyphColumns - 1) << describe(pixels);
        EXPECT_TRUE(allEqual(pixels)) << "pixels of uneven sizes: " << describe(pixels);
        // A click in the middle of the second glyph's third pixel names its glyph.
        const int pixel = pixels.front();
        const int x = left.x() + runs[0].length + (GlyphColumns + 2) * pixel + pixel / 2;
        const QPointF inWindow((x + 0.5) / ratio, (left.y() + 0.5) / ratio);
        QSignalSpy clicked(view, &TextPreviewView::glyphClicked);
        QTest::mouseClick(workbench->textPreview()->view(), Qt::LeftButton, {},
                          (inWindow - QPointF(view->mapTo(workbench->textPreview(), QPoint(0, 0)))).toPoint());
        ASSERT_EQ(clicked.size(), 1);
        EXPECT_EQ(clicked.front().front().toInt(), 1);
    }
}

// Every text the main window and its companions show fits its control at this scale.
TEST_F(HighDpi, NoTextIsCutOff)
{
    QTest::keyClick(window->FontMatrixList, Qt::Key_F2);
    QTest::keyClick(window->FontMatrixList, Qt::Key_F3);
    QTest::keyClick(window->FontMatrixList, Qt::Key_F4);
    for (QWidget* topLevel : std::initializer_list<QWidget*>{window, workbench->textPreview(), workbench->overview(), workbench->canvas()}) {
        ASSERT_NE(topLevel, nullptr);
        for (const QLabel* label : topLevel->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
        }
        for (const QAbstractButton* button : topLevel->findChildren<QAbstractButton*>()) {
            const auto* tool = qobject_cast<const QToolButton*>(button);
            if (!button->isVisible() || button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_LT(button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))),
                      button->width());
            EXPECT_GE(button->height(), button->fontMetrics().height());
        }
    }
    // The glyph list's lines keep their whole height.
    const QListWidget* list = window->FontMatrixList;
    EXPECT_GE(list->visualItemRect(list->item(0)).height(), list->fontMetrics().height());
}

} // namespace
