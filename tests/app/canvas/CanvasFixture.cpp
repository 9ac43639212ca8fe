/*
 * Sets up a canvas window over an editor of its own, without the main window, and turns cells into
 * mouse and key events on it. Tests name cells by row and column; the helpers ask the canvas where
 * these lie, so they hold at any zoom. Results are read either from the font or from the painted
 * pixels.
 */
#include "CanvasFixture.h"

#include <QApplication>
#include <QImage>
#include <QTest>

void CanvasFixture::SetUp()
{
    FontDocument font;
    font.replaceFont(GlyphTable{}, Height, {});
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        font.setWidth(glyph, 8);
    editor.loadFont(font);
    editor.setCurrentGlyph(Glyph);
    window = std::make_unique<GlyphCanvasWindow>(editor, commands, nullptr);
    // Fixes the zoom, which could otherwise come from the remembered setting.
    window->canvas()->setCellSize(16);
    window->showAndRaise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void CanvasFixture::TearDown()
{
    // The window goes first, while the editor and the commands it was given still exist.
    window.reset();
}

std::vector<std::string> CanvasFixture::picture() const
{
    std::vector<std::string> lines;
    for (int row = 0; row < GlyphRowSlots; ++row) {
        std::string line;
        for (int col = 0; col < GlyphColumns; ++col)
            line += glyph().pixel(row, col) ? '#' : '.';
        lines.push_back(line);
    }
    // An empty glyph gives an empty list; blank rows above or between lit ones are kept.
    while (!lines.empty() && lines.back().find('#') == std::string::npos)
        lines.pop_back();
    return lines;
}

QColor CanvasFixture::shownColour(int row, int col) const
{
    const QImage shot = canvas()->grab().toImage();
    return shot.pixelColor(canvas()->cellRect({row, col}).center());
}

int CanvasFixture::steps() const
{
    return editor.stepCount();
}

QPoint cellCentre(const GlyphCanvas* canvas, int row, int col)
{
    return canvas->cellRect({row, col}).center();
}

void dragOnCanvas(GlyphCanvas* canvas, Qt::MouseButton button, const std::vector<Cell>& cells,
                  Qt::KeyboardModifiers modifiers)
{
    const auto at = [canvas](const Cell& cell) { return cellCentre(canvas, cell.row, cell.col); };
    QTest::mousePress(canvas, button, modifiers, at(cells.front()));
    // The press has already used the first cell, so a single cell gives a click without a move.
    // The list must not be empty.
    for (std::size_t i = 1; i < cells.size(); ++i)
        QTest::mouseMove(canvas, at(cells[i]));
    QTest::mouseRelease(canvas, button, modifiers, at(cells.back()));
}

void keyOnCanvas(GlyphCanvas* canvas, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(canvas, Qt::Key(key), modifiers);
}
