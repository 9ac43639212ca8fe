// Renders the font overview, over the editor's window with a demo font, to a PNG file:
// overview_screenshot [OUT.png [SCALE [map]]]. A few glyphs are changed and selected, so that the
// marks, the selection and the frame of the current glyph show. With "map", the font is Terminus
// imported with the Russian map and the cells are in the map's order.

#include "FontOverviewWindow.h"
#include "GlyphGridView.h"
#include "TForm1.h"
#include "Workbench.h"
#include "GlyphOperations.h"
#include "FontImport.h"
#include "Bytes.h"
#include "MappedLine.h"
#include "ScreenshotProgram.h"

#include <QComboBox>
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
    const bool inMapOrder = argc > 3 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("map");

    Workbench workbench;
    TForm1& window = workbench.mainWindow();
    if (inMapOrder) {
        SourceOptions source;
        source.Map = shippedJcukenMap();
        const auto imported = importFont(fileBytes("/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz"), FontDocument{},
                                         source, PlacementOptions{});
        if (!imported)
            return 1;
        window.Editor.loadFont(imported->Font);
        window.Editor.setCharacterMap(source.Map, std::string(DRAVIK_SOURCE_MAPS "/jcuken.map"));
    } else {
        window.Editor.loadFont(demoFont(DemoHeight));
    }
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
    if (inMapOrder)
        overview->orderBox()->setCurrentIndex(1);
    QTest::keyClick(overview->grid(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(overview->grid(), Qt::Key_Right, Qt::ShiftModifier);
    // Just the whole grid, whatever the scale the window was made at.
    QCoreApplication::processEvents();
    const QSize around = overview->size() - overview->scrollArea()->viewport()->size();
    overview->resize(overview->grid()->sizeHint() + around);
    QTest::qWait(50);
    return run.save(overview->grab().toImage());
}
