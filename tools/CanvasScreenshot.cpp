// Renders the glyph canvas to a PNG: a "№" drawn with the line and rectangle tools through real
// mouse events, at the cell size asked for, and with the selection tool's box around its "o" when
// asked; or, with "sample", the slot of Ж of the Russian map with Terminus's Ж traced under it and
// half of it drawn over (canvas_screenshot OUT.png [CELL_PIXELS] [selection|sample]).

#include "FontEditor.h"
#include "GlyphCanvasWindow.h"
#include "TracingSample.h"
#include "Workbench.h"
#include "MappedLine.h"
#include "ScreenshotProgram.h"

#include <QCursor>
#include <QImage>
#include <QTest>

#include <cstring>

namespace {

constexpr int DemoHeight = 12;
constexpr int DemoGlyph = 'N' - FirstCode;

void dragOn(GlyphCanvas* canvas, Cell from, Cell to, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(canvas, Qt::LeftButton, modifiers, canvas->cellRect(from).center());
    QTest::mouseMove(canvas, canvas->cellRect(to).center());
    QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, canvas->cellRect(to).center());
}

void drawNumeroSign(GlyphCanvas* canvas)
{
    canvas->setTool(CanvasTool::Line);
    dragOn(canvas, {2, 0}, {10, 0});
    dragOn(canvas, {2, 1}, {10, 5});
    dragOn(canvas, {2, 5}, {10, 5});
    canvas->setTool(CanvasTool::Rectangle);
    dragOn(canvas, {3, 7}, {6, 10});
    dragOn(canvas, {8, 7}, {8, 10}, Qt::ShiftModifier);
    // A stray pixel in a row the file does not keep, to show the shading over it.
    canvas->setTool(CanvasTool::Pencil);
    dragOn(canvas, {13, 3}, {13, 3});
}

} // namespace

int main(int argc, char** argv)
{
    const ScreenshotRun run(argc, argv, "canvas.png");
    const int cellPixels = argc > 2 ? std::atoi(argv[2]) : 24;
    const bool withSelection = argc > 3 && std::strcmp(argv[3], "selection") == 0;
    const bool withSample = argc > 3 && std::strcmp(argv[3], "sample") == 0;

    Workbench workbench;
    FontEditor& editor = workbench.editor();
    FontDocument font;
    font.replaceFont(GlyphTable{}, DemoHeight, {});
    font.setWidth(DemoGlyph, 11);
    editor.loadFont(font);
    editor.setCurrentGlyph(withSample ? ':' - FirstCode : DemoGlyph);
    if (withSample)
        editor.setCharacterMap(shippedJcukenMap(), std::string(DRAVIK_SOURCE_MAPS "/jcuken.map"));
    GlyphCanvasWindow window(editor, workbench.commands(), nullptr);
    window.canvas()->setCellSize(cellPixels);
    window.resize(window.sizeHint());
    // The platform's pointer starts over the first tool's button, which would show it hovered.
    QCursor::setPos(window.width() / 2, window.height() / 2);
    window.showAndRaise();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (withSample) {
        auto sample = TracingSample::read({QStringLiteral("/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz"), 16, 0});
        if (!sample)
            return 1;
        window.canvas()->setSample(std::make_unique<TracingSample>(std::move(*sample)));
        // The left half traced over, as a user starts to.
        const GlyphRecord traced = *window.canvas()->underlay();
        for (int row = 0; row < DemoHeight; ++row)
            for (int col = 0; col < 4; ++col)
                if (traced.pixel(row, col))
                    dragOn(window.canvas(), {row, col}, {row, col});
    } else {
        drawNumeroSign(window.canvas());
    }
    if (withSelection) {
        window.canvas()->setTool(CanvasTool::Selection);
        dragOn(window.canvas(), {2, 6}, {7, 11});
    }
    QTest::qWait(50);
    return run.save(window.grab().toImage());
}
