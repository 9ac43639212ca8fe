// Renders the editor's window with a demo font loaded and a glyph selected to a PNG file.

#include "TForm1.h"
#include "Workbench.h"
#include "FontFormat.h"
#include "ScreenshotProgram.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A blocky capital A, so that the matrix and the preview have something to show.
FontDocument demoFont()
{
    FontDocument font;
    font.setHeight(12);
    const std::uint16_t letterA[] = {0x0000, 0x0FF0, 0x1818, 0x300C, 0x300C, 0x300C,
                                     0x3FFC, 0x300C, 0x300C, 0x300C, 0x300C, 0x0000};
    for (int i = 0; i < GlyphCount; ++i) {
        font.setWidth(i, std::uint8_t(8 + i % 8));
        for (int row = 0; row < 12; ++row)
            font.setRow(i, row, i == 'A' - FirstCode ? letterA[row] : std::uint16_t(0x8000u >> (i % 16)));
    }
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    const ScreenshotRun run(argc, argv, "window.png");

    QTemporaryDir folder;
    Workbench workbench;
    TForm1& window = workbench.mainWindow();
    if (!showWithFontLoaded(window, demoFont(), folder))
        return 1;
    QTest::keyClick(window.FontMatrixList, Qt::Key_Down);
    window.FontMatrixList->setCurrentRow('A' - FirstCode);
    QTest::qWait(50);
    return run.save(window.grab().toImage());
}
