#pragma once

// The canvas opened with F4 from the real main window, over a font loaded through its load button.

#include "GlyphCanvasWindow.h"
#include "CanvasFixture.h"
#include "TForm1.h"
#include "FontFormat.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

constexpr int CapitalA = 'A' - FirstCode;
constexpr int FontHeight = 12;
const QColor Lit(0, 255, 0);
const QColor Unlit(0, 85, 0);

// The editor before any load.
class CanvasBeforeALoad : public WindowFixture {};

// The editor with an empty font of height 12 loaded, 'A' selected, and the canvas opened with F4.
class CanvasInWindow : public CanvasBeforeALoad {
protected:
    void SetUp() override
    {
        CanvasBeforeALoad::SetUp();
        FontDocument font;
        font.replaceFont(GlyphTable{}, FontHeight, {});
        for (int glyph = 0; glyph < GlyphCount; ++glyph)
            font.setWidth(glyph, 9);
        loadFontFile(writeFont(font));
        clickGlyph(CapitalA);
        QTest::keyClick(window->FontMatrixList, Qt::Key_F4);
        ASSERT_TRUE(workbench->canvas());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(workbench->canvas()));
        workbench->canvas()->canvas()->setCellSize(16);
        QApplication::setActiveWindow(workbench->canvas());
        ASSERT_TRUE(QTest::qWaitForWindowActive(workbench->canvas()));
    }

    GlyphCanvas* canvas() const { return workbench->canvas()->canvas(); }
    QPoint centre(int row, int col) const { return ::cellCentre(canvas(), row, col); }
    // The canvas window as it is on the screen: what its last paints put there, once the paints
    // asked for so far are done.
    QImage canvasOnScreen() const
    {
        QCoreApplication::processEvents();
        return workbench->canvas()->screen()->grabWindow(workbench->canvas()->winId()).toImage();
    }
    QColor colourIn(const QImage& shot, int row, int col) const
    {
        return shot.pixelColor(canvas()->mapTo(workbench->canvas(), centre(row, col)));
    }
    QColor canvasShows(int row, int col) const { return colourIn(canvasOnScreen(), row, col); }
    const GlyphRecord& glyph() const { return window->Editor.font().glyph(CapitalA); }
    void drag(Qt::MouseButton button, const std::vector<Cell>& cells, Qt::KeyboardModifiers modifiers = {})
    {
        dragOnCanvas(canvas(), button, cells, modifiers);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) { keyOnCanvas(canvas(), key, modifiers); }
    // Whether the main window's matrix and the canvas both show exactly these cells lit.
    void expectBothShow(const std::vector<Cell>& lit)
    {
        const QImage shot = canvasOnScreen();
        for (int row = 0; row < GlyphRowSlots; ++row)
            for (int col = 0; col < GlyphColumns; ++col) {
                const bool expected = std::find(lit.begin(), lit.end(), Cell{row, col}) != lit.end();
                EXPECT_EQ(matrixShows(row, col), expected) << "matrix " << row << "," << col;
                EXPECT_EQ(colourIn(shot, row, col) == Lit, expected)
                    << "canvas " << row << "," << col;
            }
    }
};
