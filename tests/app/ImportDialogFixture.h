#pragma once

// The import dialog opened from the real window with Ctrl+Shift+I, answered as the user would,
// and the companion's `import --into` run as a process for the font it should give.

#include "FontImportDialog.h"
#include "TForm1.h"
#include "FontFormat.h"
#include "DebianFonts.h"
#include "FileBytes.h"
#include "ProgramRun.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

using Args = std::vector<std::string>;

class ImportDialogTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        loadFontFile(writeFont(gameLikeFont(10, 40)), QStringLiteral("OPEN.DAT"));
        loaded = window->Editor.font();
    }

    // Opens the dialog with the window's shortcut and hands it to act, which must close it; a
    // dialog left open is cancelled. False when no dialog came.
    bool inImportDialog(const std::function<void(FontImportDialog&)>& act)
    {
        bool opened = false;
        answerNextModalDialog([](QDialog* dialog) { return qobject_cast<FontImportDialog*>(dialog) != nullptr; },
                              [&opened, act](QDialog* dialog) {
                                  opened = true;
                                  act(*static_cast<FontImportDialog*>(dialog));
                                  if (dialog->isVisible())
                                      dialog->reject();
                              });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(reactivateWindow());
        return opened;
    }

    // The preview is computed on a thread of its own: what the dialog shows is read once it is in.
    static void waitForPreview(FontImportDialog& dialog)
    {
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.previewPending(); }, 20000)) << "no preview came";
    }
    static void chooseSourceFile(FontImportDialog& dialog, const std::string& path)
    {
        answerNextFileDialog(QString::fromStdString(path));
        QTest::mouseClick(dialog.chooseFileButton(), Qt::LeftButton);
        waitForPreview(dialog);
    }
    static void chooseMapFile(FontImportDialog& dialog, const QString& path)
    {
        answerNextFileDialog(path);
        QTest::mouseClick(dialog.chooseMapButton(), Qt::LeftButton);
        waitForPreview(dialog);
    }
    // Typed over the spin box's text; Return would press OK.
    static void typePixelSize(FontImportDialog& dialog, int size)
    {
        QSpinBox* box = dialog.pixelSizeBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(size));
        waitForPreview(dialog);
    }
    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        if (auto* dialog = qobject_cast<FontImportDialog*>(widget->window()); dialog != nullptr && dialog->isVisible())
            waitForPreview(*dialog);
    }

    // What `dravik-font import SOURCE --into OPEN.DAT` writes with the source's own height (as
    // its import into a new font takes it) and the further options.
    Bytes companionImport(const std::string& source, const Args& options, const QString& into = QStringLiteral("OPEN.DAT"))
    {
        Args heightRun = {"import", source, "-o", "HEIGHT.DAT", "--crop", "--force"};
        for (std::size_t i = 0; i + 1 < options.size(); ++i)
            if (options[i] == "--size")
                heightRun.insert(heightRun.end(), {"--size", options[i + 1]});
        const ProgramRun probe = companion(heightRun);
        EXPECT_EQ(probe.ExitCode, 0) << probe.Stderr;
        const Bytes probed = readWholeFile(pathOf(QStringLiteral("HEIGHT.DAT")));
        Args withHeight = {"--height", std::to_string(probed.at(0))};
        withHeight.insert(withHeight.end(), options.begin(), options.end());
        return companionImportExactly(source, into.toStdString(), withHeight);
    }
    ProgramRun companion(const Args& args) const { return runProgram(DRAVIK_FONT, args, folder.path().toStdString()); }
    // What `dravik-font import SOURCE --into INTO OPTIONS...` writes, with no option added.
    Bytes companionImportExactly(const std::string& source, const std::string& into, const Args& options) const
    {
        Args run = {"import", source, "-o", "EXPECTED.DAT", "--into", into, "--force"};
        run.insert(run.end(), options.begin(), options.end());
        const ProgramRun imported = companion(run);
        EXPECT_EQ(imported.ExitCode, 0) << imported.Stderr;
        return readWholeFile(pathOf(QStringLiteral("EXPECTED.DAT")));
    }

    Bytes openDocument() const { return writeFont(window->Editor.font()); }

    FontDocument loaded;
};
