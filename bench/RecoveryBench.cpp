// The recovery copy of the largest font the editor reads (16 MiB) written while the user goes on:
// after an edit, keys come one after another through the second or so in which the copy is made
// and written, and the slowest key, from when it was due to the end of its repaint, is the
// iteration's time. The document is copied on the window's thread and written on the writer's,
// so no key should wait for the disk.

#include "DocumentRecovery.h"
#include "FontEditor.h"
#include "FontFormat.h"
#include "TForm1.h"
#include "WindowBenchmarkMain.h"
#include "Workbench.h"
#include "SampleFonts.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// An edit that always changes the font: a pixel of the glyph turned over.
void turnPixel(FontEditor& model, int glyph)
{
    model.editGlyphs(QStringLiteral("bench"), {glyph}, [](FontDocument& font, int g) { return font.setPixel(g, 0, 0, !font.pixel(g, 0, 0)); });
}

constexpr auto KeyPause = std::chrono::milliseconds(1);

struct LargeFontEditor {
    QTemporaryDir folder;
    std::unique_ptr<Workbench> workbench;

    bool open()
    {
        workbench = std::make_unique<Workbench>();
        TForm1& window = workbench->mainWindow();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        FontDocument font = gameLikeFont(16, MaxFontFileSize - fontSizeWithoutTrailer(16));
        font.setFileName(QDir::toNativeSeparators(folder.path()).toStdString(), "LARGE.DAT");
        if (writeFont(font).size() != MaxFontFileSize)
            return false;
        workbench->editor().loadFont(font);
        QCoreApplication::processEvents();
        return window.FontMatrixList->count() == GlyphCount;
    }
};

LargeFontEditor* editor = nullptr;

// Keys for as long as the copy takes after an edit (the copy's delay and its write), one a
// millisecond after the last was answered, from the event loop as the user's come. A key's time
// runs from the moment it was due, so that one kept waiting behind other work on the window's
// thread (the copy of the document for the writer) counts that wait, to the end of its repaint;
// the slowest key is the iteration's time.
void slowestKey(benchmark::State& state, bool edit)
{
    FontEditor& model = editor->workbench->editor();
    QListWidget* list = editor->workbench->mainWindow().FontMatrixList;
    const QString copy = editor->workbench->recovery().copyPath();
    int glyph = 0;
    int keys = 0;
    int written = 0;
    for (auto _ : state) {
        const QDateTime before = QFileInfo(copy).lastModified();
        if (edit)
            turnPixel(model, glyph);
        glyph = (glyph + 1) % GlyphCount;
        std::chrono::steady_clock::duration slowest {};
        QEventLoop loop;
        QTimer keyTimer;
        keyTimer.setTimerType(Qt::PreciseTimer);
        keyTimer.setSingleShot(true);
        auto due = std::chrono::steady_clock::now() + KeyPause;
        const auto until = due + DocumentRecovery::Delay + std::chrono::milliseconds(600);
        QObject::connect(&keyTimer, &QTimer::timeout, [&] {
            QTest::keyClick(list, list->currentRow() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Home);
            QCoreApplication::processEvents();
            const auto answered = std::chrono::steady_clock::now();
            slowest = std::max(slowest, answered - due);
            ++keys;
            if (answered >= until) {
                loop.quit();
                return;
            }
            due = answered + KeyPause;
            keyTimer.start(KeyPause);
        });
        keyTimer.start(KeyPause);
        loop.exec();
        written += QFileInfo(copy).lastModified() != before ? 1 : 0;
        state.SetIterationTime(std::chrono::duration<double>(slowest).count());
    }
    state.counters["keys"] = benchmark::Counter(keys, benchmark::Counter::kAvgIterations);
    // 1 when every iteration overlapped a copy's write, as it must to say anything.
    state.counters["copies_written"] = benchmark::Counter(written, benchmark::Counter::kAvgIterations);
}

void KeyWhileCopyWritten_16MiB(benchmark::State& state)
{
    slowestKey(state, true);
}
BENCHMARK(KeyWhileCopyWritten_16MiB)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The same keys with nothing to copy: what the keys cost by themselves.
void KeyWithoutCopy_16MiB(benchmark::State& state)
{
    slowestKey(state, false);
}
BENCHMARK(KeyWithoutCopy_16MiB)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The copy written while the window waits, as when the editor is told to end by a signal.
void CopyOnEnding_16MiB(benchmark::State& state)
{
    DocumentRecovery& recovery = editor->workbench->recovery();
    FontEditor& model = editor->workbench->editor();
    for (auto _ : state) {
        turnPixel(model, 0);
        recovery.keepForNextStart();
    }
}
BENCHMARK(CopyOnEnding_16MiB)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, editor, "the editor did not open with the 16 MiB font");
}
