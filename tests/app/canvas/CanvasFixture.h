#pragma once

#include "DocumentCommands.h"
#include "DocumentFiles.h"
#include "EditorCommands.h"
#include "FontEditor.h"
#include "GlyphCanvasWindow.h"
#include "GlyphShapes.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// Real input on a canvas, wherever it is shown: the centre of a cell; a drag with one button (a
// press, a move to each cell in turn, the release at the last); a key.
QPoint cellCentre(const GlyphCanvas* canvas, int row, int col);
void dragOnCanvas(GlyphCanvas* canvas, Qt::MouseButton button, const std::vector<Cell>& cells,
                  Qt::KeyboardModifiers modifiers = {});
void keyOnCanvas(GlyphCanvas* canvas, int key, Qt::KeyboardModifiers modifiers = {});

// The canvas window over an editor with an empty font of height 12, glyph 'A' current, shown
// and active. The remembered zoom lives in the run's settings, emptied before each test.
class CanvasFixture : public testing::Test {
protected:
    static constexpr int Height = 12;
    static constexpr int Glyph = 'A' - FirstCode;

    void SetUp() override;
    void TearDown() override;

    GlyphCanvas* canvas() const { return window->canvas(); }
    QPoint centre(int row, int col) const { return cellCentre(canvas(), row, col); }
    const GlyphRecord& glyph() const { return editor.font().glyph(Glyph); }
    // The current glyph's rows as '#' and '.' lines, the rows without a pixel at the end left out.
    std::vector<std::string> picture() const;
    // What the canvas shows of a cell, read from its pixels on the screen.
    QColor shownColour(int row, int col) const;
    int steps() const;

    void drag(Qt::MouseButton button, const std::vector<Cell>& cells, Qt::KeyboardModifiers modifiers = {})
    {
        dragOnCanvas(canvas(), button, cells, modifiers);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) { keyOnCanvas(canvas(), key, modifiers); }

    FontEditor editor;
    DocumentFiles files{editor};
    DocumentCommands documents{editor, files};
    EditorCommands commands{editor, documents};
    std::unique_ptr<GlyphCanvasWindow> window;
};
