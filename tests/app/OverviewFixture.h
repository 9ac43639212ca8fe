#pragma once

// The overview opened with F3 from the main window, with a font loaded through the load button.

#include "FontOverviewWindow.h"
#include "GlyphGridView.h"
#include "TForm1.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QScreen>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

class OverviewInWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        loaded = sampleFont(8);
        loadFontFile(writeFont(loaded));
        openWithF3();
    }

    void openWithF3()
    {
        QTest::keyClick(window->FontMatrixList, Qt::Key_F3);
        ASSERT_NE(workbench->overview(), nullptr);
        overview = workbench->overview();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));
        overview->scaleBox()->setValue(2);
        activateOverview();
    }

    // Its keys reach it only while it is the active window, as under a window manager.
    void activateOverview()
    {
        overview->activateWindow();
        QApplication::setActiveWindow(overview);
        ASSERT_TRUE(QTest::qWaitForWindowActive(overview));
    }

    GlyphGridView* grid() const { return overview->grid(); }
    const FontDocument& font() const { return window->Editor.font(); }
    QPoint cellOf(int glyph) const { return grid()->cellRect(glyph).center(); }
    void clickCell(int glyph, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(grid(), Qt::LeftButton, modifiers, cellOf(glyph));
    }
    void dragCell(int from, int to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(grid(), Qt::LeftButton, modifiers, cellOf(from));
        QTest::mouseMove(grid(), (cellOf(from) + cellOf(to)) / 2);
        QTest::mouseMove(grid(), cellOf(to));
        QTest::mouseRelease(grid(), Qt::LeftButton, modifiers, cellOf(to));
    }
    // Whether the overview shows a glyph's pixel lit: what is on the screen once the pending
    // repaints are done, not a fresh rendering, so that a cell left unrepainted shows.
    bool overviewShows(int glyph, int row, int col) const
    {
        QCoreApplication::processEvents();
        const int scale = grid()->scale();
        const QPoint at = grid()->pixelBox(glyph).topLeft() + QPoint(col * scale + scale / 2, row * scale + scale / 2);
        const QPoint inWindow = grid()->mapTo(overview, at);
        const QImage shown = overview->screen()->grabWindow(overview->winId(), inWindow.x(), inWindow.y(), 1, 1).toImage();
        return shown.pixelColor(0, 0) == grid()->litColour();
    }

    FontDocument loaded;
    FontOverviewWindow* overview = nullptr;
};
