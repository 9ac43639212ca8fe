// Renders the editor's window with a demo font loaded and a glyph selected to a PNG file.

#include "app/TApplication.h"
#include "app/TForm1.h"
#include "font/FontFormat.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/FileBytes.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A blocky capital A, so that the matrix and the preview have something to show.
FontDocument demoFont()
{
    FontDocument font;
    font.setHeight(12);
    const std::uint16_t letterA[] = {0x0000, 0x0FF0, 0x1818, 0x300C, 0x300C, 0x300C,
                                     0x3FFC, 0x300C, 0x300C, 0x300C, 0x300C, 0x0000};
    for (int i = 0; i < GlyphCount; ++i) {
        // Widths cycle from 8 to 15, so the demo shows glyphs of differing widths.
        font.setWidth(i, std::uint8_t(8 + i % 8));
        // Glyphs other than the A repeat a single bit in all 12 rows, which makes a vertical line.
        // Its place depends on the index modulo 16: glyph 3 gets 0x1000 and glyph 19 the same.
        for (int row = 0; row < 12; ++row)
            font.setRow(i, row, i == 'A' - FirstCode ? letterA[row] : std::uint16_t(0x8000u >> (i % 16)));
    }
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is constructed, so the variable must be
    // set before that. A value from the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("window.png");

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DEMO.DAT"));
    writeWholeFile(path, writeFont(demoFont()));

    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Armed before the click, because the click is what opens the dialog.
    answerNextFileDialog(path);
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    QTest::keyClick(window.FontMatrixList, Qt::Key_Down);
    // Sets the final row outright, wherever the Down key left the selection.
    window.FontMatrixList->setCurrentRow('A' - FirstCode);
    // Lets pending events and repaints run before the window is grabbed.
    QTest::qWait(50);
    if (!window.grab().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
