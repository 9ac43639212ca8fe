// Renders the import dialog, opened from the editor's window with 9x15 chosen from the installed
// fonts, to a PNG file.

#include "app/FontImportDialog.h"
#include "app/TApplication.h"
#include "app/TForm1.h"
#include "font/FontFormat.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SampleFonts.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// The strikes are matched on this exact path, so a copy of the font elsewhere is not taken for it.
const QString Fixed9x15 = QStringLiteral("/usr/share/fonts/X11/misc/9x15.pcf.gz");

// Looks through the strikes of each font, as one font can come from several files. The result is
// the font's place in the list, not the strike's, or -1 when no strike has this path.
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
    // Must come before the application object, whose constructor picks the platform plugin; a
    // platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("import.png");

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DEMO.DAT"));
    writeWholeFile(path, writeFont(sampleFont(12)));
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Arranged before the click, because the click does not return while a modal dialog it opens
    // is up.
    answerNextFileDialog(path);
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    // Rows count from 0 and codes from FirstCode, so the row of a character is its code less
    // FirstCode.
    window.FontMatrixList->setCurrentRow('A' - FirstCode);

    // Stays false both when the dialog never comes up and when the picture cannot be written, so
    // either ends in exit code 1.
    bool saved = false;
    answerNextModalDialog([](QDialog* dialog) { return qobject_cast<FontImportDialog*>(dialog) != nullptr; },
                          [&](QDialog* shown) {
                              auto* dialog = static_cast<FontImportDialog*>(shown);
                              const int index = installedIndexOf(*dialog, Fixed9x15);
                              // A font that is not found is only reported: index -1 leaves the box
                              // with nothing chosen, and the picture is still taken.
                              if (index < 0)
                                  std::fprintf(stderr, "fontconfig does not list %s\n", qPrintable(Fixed9x15));
                              dialog->installedFontBox()->setCurrentIndex(index);
                              dialog->pixelSizeBox()->setValue(15);
                              // Lets the event loop run, so that updates still waiting after the
                              // two changes are done before the grab.
                              QTest::qWait(50);
                              saved = dialog->grab().save(output);
                              // The dialog has to be closed here, or the key click that opened it
                              // would not return.
                              dialog->reject();
                          });
    // The offscreen platform leaves the closed file dialog as the active window.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
