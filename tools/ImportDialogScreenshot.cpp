// Renders the import dialog, opened from the editor's window with 9x15 chosen from the installed
// fonts, to a PNG file.

#include "FontImportDialog.h"
#include "TForm1.h"
#include "Workbench.h"
#include "FontFormat.h"
#include "DialogDriver.h"
#include "ScreenshotProgram.h"
#include "SampleFonts.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const QString Fixed9x15 = QStringLiteral("/usr/share/fonts/X11/misc/9x15.pcf.gz");

// Finds the font that has a strike in the given file and returns its place in the dialog's list,
// or -1. The caller uses that place as the index in the font box, so the two must keep the same
// order.
int installedIndexOf(const FontImportDialog& dialog, const QString& file)
{
    const auto& fonts = dialog.installedFontList();
    for (std::size_t i = 0; i < fonts.size(); ++i)
        for (const InstalledFont::Strike& strike : fonts[i].Strikes)
            if (strike.File == file)
                return int(i);
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const ScreenshotRun run(argc, argv, "import.png");

    // The folder is removed when this object is destroyed, so it is kept for the whole run.
    QTemporaryDir folder;
    Workbench workbench;
    TForm1& window = workbench.mainWindow();
    if (!showWithFontLoaded(window, sampleFont(12), folder))
        return 1;
    window.FontMatrixList->setCurrentRow('A' - FirstCode);

    QImage shot;
    // Armed before the shortcut that opens the dialog. The predicate accepts only a
    // FontImportDialog, which is what makes the static_cast in the handler valid.
    answerNextModalDialog([](QDialog* dialog) { return qobject_cast<FontImportDialog*>(dialog) != nullptr; },
                          [&](QDialog* shown) {
                              auto* dialog = static_cast<FontImportDialog*>(shown);
                              const int index = installedIndexOf(*dialog, Fixed9x15);
                              // The dialog is rejected on this path too, so that it does not stay
                              // open. The picture then stays null, and run.save turns that into an
                              // error message and exit code 1.
                              if (index < 0) {
                                  std::fprintf(stderr, "fontconfig does not list %s\n", qPrintable(Fixed9x15));
                                  dialog->reject();
                                  return;
                              }
                              dialog->installedFontBox()->setCurrentIndex(index);
                              dialog->pixelSizeBox()->setValue(15);
                              // The preview is computed on a thread of its own.
                              if (!QTest::qWaitFor([dialog] { return !dialog->previewPending(); }, 20000))
                                  std::fprintf(stderr, "the import preview did not come\n");
                              // Reached after a timeout of 20 seconds as well, so a late preview
                              // gives a message and a picture without it.
                              QTest::qWait(50);
                              // Taken while the dialog is still open; the image outlives it
                              // through the captured reference.
                              shot = dialog->grab().toImage();
                              dialog->reject();
                          });
    // The offscreen platform leaves the closed file dialog as the active window.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    return run.save(shot);
}
