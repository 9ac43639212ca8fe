// The font overview on the offscreen platform, over the real editor window with a full-height
// font: the whole grid painted at two scales, one painted pixel from the model to the screen, and
// an operation on all 94 glyphs through the model.

#include "FontOverviewWindow.h"
#include "GlyphGridView.h"
#include "TForm1.h"
#include "Workbench.h"
#include "WindowBenchmarkMain.h"
#include "SampleFonts.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QPaintEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

#include <numeric>

namespace {

struct OpenOverview {
    Workbench workbench;
    TForm1& window = workbench.mainWindow();
    FontOverviewWindow* overview = nullptr;

    bool open()
    {
        window.Editor.loadFont(sampleFont(16));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        workbench.openOverview();
        overview = workbench.overview();
        return overview && QTest::qWaitForWindowExposed(overview);
    }

    // The whole grid in view, so that a full paint paints every cell.
    void showAllAt(int scale)
    {
        overview->scaleBox()->setValue(scale);
        overview->resize(overview->grid()->sizeHint() + QSize(60, 80));
        QCoreApplication::processEvents();
    }
};

OpenOverview* bench = nullptr;

// The area the grid repaints, in cells, to show that a change repaints only its own cell.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(GlyphGridView* grid) : grid_(grid) { grid->installEventFilter(this); }
    double cells = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QSize cell = grid_->cellSize();
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                cells += double(rect.width()) * rect.height() / (double(cell.width()) * cell.height());
        }
        return false;
    }

private:
    GlyphGridView* grid_;
};

// Every cell painted and flushed to the offscreen surface, as when the window first shows.
void OverviewPaint_full(benchmark::State& state)
{
    bench->showAllAt(int(state.range(0)));
    GlyphGridView* grid = bench->overview->grid();
    for (auto _ : state)
        grid->repaint();
    state.counters["columns"] = grid->columns();
}
BENCHMARK(OverviewPaint_full)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// One pixel painted through the model, as a click on the matrix paints it, until the event loop
// has repainted every window that shows it: the overview's cell, the matrix and the preview.
void OnePixel_endToEnd(benchmark::State& state)
{
    bench->showAllAt(4);
    FontEditor& editor = bench->window.Editor;
    editor.setCurrentGlyph(0);
    QCoreApplication::processEvents();
    PaintedArea painted(bench->overview->grid());
    bool lit = !editor.font().pixel(0, 3, 4);
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] {
            editor.beginStroke(lit);
            editor.paintPixel(3, 4);
            editor.endStroke();
            QCoreApplication::processEvents();
        }));
        lit = !lit;
    }
    state.counters["overview_cells_repainted"] = benchmark::Counter(painted.cells, benchmark::Counter::kAvgIterations);
}
BENCHMARK(OnePixel_endToEnd)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Inverting all 94 glyphs as one step of the history: the model's work and its signal, without
// the repaints that follow (AllGlyphs_invertPainted has those).
template <bool withRepaint>
void allGlyphsInvert(benchmark::State& state)
{
    bench->showAllAt(4);
    FontEditor& editor = bench->window.Editor;
    std::vector<int> all(GlyphCount);
    std::iota(all.begin(), all.end(), 0);
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] {
            editor.editGlyphs(QStringLiteral("Инвертировать"), all,
                              [](FontDocument& font, int glyph) { return font.invertGlyph(glyph); });
            if constexpr (withRepaint)
                QCoreApplication::processEvents();
        }));
        if constexpr (!withRepaint)
            QCoreApplication::processEvents();
    }
}

void AllGlyphs_invert(benchmark::State& state)
{
    allGlyphsInvert<false>(state);
}
BENCHMARK(AllGlyphs_invert)->UseManualTime()->Unit(benchmark::kMicrosecond);

void AllGlyphs_invertPainted(benchmark::State& state)
{
    allGlyphsInvert<true>(state);
}
BENCHMARK(AllGlyphs_invertPainted)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, bench, "could not open the overview over the window");
}
