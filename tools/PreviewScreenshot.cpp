// Renders the text preview window, over the editor's window with a demo font, to a PNG file.

#include "TForm1.h"
#include "TextPreviewWindow.h"
#include "ScreenshotProgram.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr int DemoHeight = 14;

} // namespace

int main(int argc, char** argv)
{
    const ScreenshotRun run(argc, argv, "preview.png");

    TForm1 window;
    window.Editor.loadFont(demoFont(DemoHeight));
    window.show();
    TextPreviewWindow preview(window.Editor, window.Settings, &window);
    preview.showAndRaise();
    if (!QTest::qWaitForWindowExposed(&preview))
        return 1;
    // A character the font lacks, to show its box.
    preview.textField()->end(false);
    preview.textField()->insert(QStringLiteral(" Жж"));
    QTest::qWait(50);
    return run.save(preview.grab().toImage());
}
