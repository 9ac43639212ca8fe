// The real editor window on the offscreen platform, with a font loaded through the load button:
// showing a glyph, painting a cell with the mouse, and painting the matrix and the preview.

#include "TForm1.h"
#include "Workbench.h"
#include "WindowBenchmarkMain.h"
#include "TiLedMatrix.h"
#include "FontFormat.h"
#include "Bytes.h"
#include "SampleFonts.h"

#include <benchmark/benchmark.h>

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>


namespace {

// Answers the open dialog as the user would, once it is up; stops looking for it after about 2 s.
void answerOpenDialog(const QString& path, int triesLeft = 400)
{
    QTimer::singleShot(5, [path, triesLeft] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                answerOpenDialog(path, triesLeft - 1);
            return;
        }
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameEdit) {
            dialog->reject();
            return;
        }
        nameEdit->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Counts the paint events a widget receives, to show that each measured event really paints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The window as the user has it after loading a full-height font: shown, first glyph selected.
struct LoadedEditor {
    QTemporaryDir folder;
    Workbench workbench;
    TForm1& window = workbench.mainWindow();

    bool open()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        const QString path = folder.filePath(QStringLiteral("BENCH.DAT"));
        writeFileBytes(path.toStdString(), writeFont(sampleFont(16, 8 * 1024)));
        answerOpenDialog(path);
        window.Button1->click();
        QCoreApplication::processEvents();
        return window.FontMatrixList->count() == GlyphCount && window.FontMatrixList->currentRow() == 0;
    }
};

LoadedEditor* editor = nullptr;

void selectGlyph(int row)
{
    const QSignalBlocker blocker(editor->window.FontMatrixList);
    editor->window.FontMatrixList->setCurrentRow(row);
}

// Lets the event loop do the repaints asked for so far, as it does between two user events.
void settle()
{
    QCoreApplication::processEvents();
}

// Showing the glyph that is already shown, as every painted cell does at its end: the sliders stay.
void FontMatrixListClick_sameGlyph(benchmark::State& state)
{
    selectGlyph(0);
    editor->window.FontMatrixListClick();
    settle();
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([] { editor->window.FontMatrixListClick(); }));
        settle();
    }
}
BENCHMARK(FontMatrixListClick_sameGlyph)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Showing another glyph, as a click in the list does: both glyphs differ in width, so the width
// slider moves and its handler rewrites the size label.
void FontMatrixListClick_otherGlyph(benchmark::State& state)
{
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        selectGlyph(row);
        state.SetIterationTime(secondsOf([] { editor->window.FontMatrixListClick(); }));
        settle();
    }
}
BENCHMARK(FontMatrixListClick_otherGlyph)->UseManualTime()->Unit(benchmark::kMicrosecond);

QMouseEvent matrixEvent(QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    TiLedMatrix* matrix = editor->window.iLedMatrix;
    return QMouseEvent(type, position, matrix->mapToGlobal(position), button, buttons, Qt::NoModifier);
}

// A stroke over the matrix from one cell to its neighbour, whose move paints the neighbour and
// redraws the glyph; the paint cycle runs after it. The strokes take turns with the left and the
// right button, so that every move really changes the pixel: a stroke that paints a pixel as it
// already is changes nothing and repaints nothing.
template <bool withPaint>
void paintedCell(benchmark::State& state)
{
    TiLedMatrix* matrix = editor->window.iLedMatrix;
    const QPoint from = matrix->indicatorRect(3, 4).center();
    const QPoint to = matrix->indicatorRect(3, 5).center();
    selectGlyph(0);
    editor->window.FontMatrixListClick();
    settle();
    PaintCounter counter(matrix);

    bool lit = editor->window.Editor.font().pixel(0, 3, 5);
    for (auto _ : state) {
        lit = !lit;
        const Qt::MouseButton button = lit ? Qt::LeftButton : Qt::RightButton;
        QMouseEvent press = matrixEvent(QEvent::MouseButtonPress, from, button, button);
        QCoreApplication::sendEvent(matrix, &press);
        QMouseEvent move = matrixEvent(QEvent::MouseMove, to, Qt::NoButton, button);
        if constexpr (withPaint)
            QCoreApplication::sendEvent(matrix, &move);
        else
            state.SetIterationTime(secondsOf([&] { QCoreApplication::sendEvent(matrix, &move); }));
        settle();
        // Released off the cells so that no click paints behind the measurement.
        QMouseEvent release = matrixEvent(QEvent::MouseButtonRelease, QPoint(-1, -1), button, Qt::NoButton);
        QCoreApplication::sendEvent(matrix, &release);
    }
    settle();
    state.counters["matrix_paints"] = benchmark::Counter(counter.count, benchmark::Counter::kAvgIterations);
}

// From the move event to the row stored and the repaints asked for.
void PaintedCell_handled(benchmark::State& state)
{
    paintedCell<false>(state);
}
BENCHMARK(PaintedCell_handled)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same, with the window's paint cycle that follows it: the matrix, the preview and the
// label repainted and flushed to the offscreen surface.
void PaintedCell_painted(benchmark::State& state)
{
    paintedCell<true>(state);
}
BENCHMARK(PaintedCell_painted)->UseRealTime()->Unit(benchmark::kMicrosecond);

void render(benchmark::State& state, QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Render_matrix(benchmark::State& state)
{
    render(state, editor->window.iLedMatrix);
}
BENCHMARK(Render_matrix)->Unit(benchmark::kMicrosecond);

void Render_preview(benchmark::State& state)
{
    render(state, editor->window.imgLetter);
}
BENCHMARK(Render_preview)->Unit(benchmark::kMicrosecond);

void Render_window(benchmark::State& state)
{
    render(state, &editor->window);
}
BENCHMARK(Render_window)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, editor, "could not load the benchmark font into the window");
}
