// Renders the font overview, over the editor's window with a demo font, to a PNG file:
// overview_screenshot [OUT.png [SCALE]]. A few glyphs are changed and selected, so that the marks,
// the selection and the frame of the current glyph show.

#include "FontOverviewWindow.h"
#include "GlyphGridView.h"
#include "TForm1.h"
#include "Workbench.h"
#include "GlyphOperations.h"
#include "ScreenshotProgram.h"

#include <QImage>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

namespace {

constexpr int DemoHeight = 14;

} // namespace

int main(int argc, char** argv)
{
    const ScreenshotRun run(argc, argv, "overview.png");
    const int scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 4;

    Workbench workbench;
    TForm1& window = workbench.mainWindow();
    window.Editor.loadFont(demoFont(DemoHeight));
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    window.Editor.editGlyphs(QStringLiteral("bold"), {'B' - FirstCode, 'W' - FirstCode}, [](FontDocument& font, int glyph) {
        return font.setGlyph(glyph, boldGlyph(font.glyph(glyph)).value_or(font.glyph(glyph)));
    });
    window.Editor.setCurrentGlyph('A' - FirstCode);
    QTest::keyClick(&window, Qt::Key_F3);
    auto* overview = window.findChild<FontOverviewWindow*>();
    if (!overview || !QTest::qWaitForWindowExposed(overview))
        return 1;
    overview->scaleBox()->setValue(scale);
    QTest::keyClick(overview->grid(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(overview->grid(), Qt::Key_Right, Qt::ShiftModifier);
    // Just the whole grid, whatever the scale the window was made at.
    QCoreApplication::processEvents();
    const QSize around = overview->size() - overview->scrollArea()->viewport()->size();
    overview->resize(overview->grid()->sizeHint() + around);
    QTest::qWait(50);
    return run.save(overview->grab().toImage());
}
