// The glyph canvas on the offscreen platform at its largest zoom, opened with F4 over the editor's
// window: one whole paint, and a stroke of 60 cells painted through the editing model with the
// paint cycle that shows it in both windows.

#include "FontEditor.h"
#include "GlyphCanvasWindow.h"
#include "TForm1.h"
#include "Workbench.h"
#include "WindowBenchmarkMain.h"
#include "SampleFonts.h"

#include <benchmark/benchmark.h>

#include <QTest>


namespace {

struct OpenCanvas {
    Workbench workbench;
    TForm1& window = workbench.mainWindow();
    FontEditor& editor = window.Editor;
    GlyphCanvas* canvas = nullptr;

    bool open()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        editor.loadFont(sampleFont(16));
        workbench.openCanvas();
        if (!workbench.canvas() || !QTest::qWaitForWindowExposed(workbench.canvas()))
            return false;
        canvas = workbench.canvas()->canvas();
        canvas->setCellSize(GlyphCanvas::LargestCell);
        QCoreApplication::processEvents();
        return canvas->cellRect({0, 0}).width() == GlyphCanvas::LargestCell;
    }
};

OpenCanvas* open = nullptr;

// The whole canvas painted and flushed, as after an expose of the window.
void CanvasPaint_48px(benchmark::State& state)
{
    GlyphCanvas* canvas = open->canvas;
    for (auto _ : state)
        canvas->repaint();
    state.counters["width"] = canvas->width();
    state.counters["height"] = canvas->height();
}
BENCHMARK(CanvasPaint_48px)->Unit(benchmark::kMicrosecond);

// 60 cells of one stroke, each a change of the model that every view is told of, then the paint
// cycle that shows them; the stroke is undone outside the measurement.
void CanvasStroke_60cells(benchmark::State& state)
{
    FontEditor& editor = open->editor;
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] {
            editor.beginStroke(true);
            for (int cell = 0; cell < 60; ++cell)
                editor.paintPixel(cell / GlyphColumns, cell % GlyphColumns);
            editor.endStroke();
            QCoreApplication::processEvents();
        }));
        editor.undo();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(CanvasStroke_60cells)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, open, "could not show the canvas");
}
