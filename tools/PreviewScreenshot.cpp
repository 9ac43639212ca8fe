// Renders the text preview window, over the editor's window with a demo font, to a PNG file.

#include "TForm1.h"
#include "Workbench.h"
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

    Workbench workbench;
    TForm1& window = workbench.mainWindow();
    window.Editor.loadFont(demoFont(DemoHeight));
    window.show();
    workbench.openTextPreview();
    TextPreviewWindow& preview = *workbench.textPreview();
    if (!QTest::qWaitForWindowExposed(&preview))
        return 1;
    // A character the font lacks, to show its box.
    preview.textField()->end(false);
    preview.textField()->insert(QStringLiteral(" Жж"));
    QTest::qWait(50);
    return run.save(preview.grab().toImage());
}
