#pragma once

// What the screenshot programs share: the offscreen platform unless a display is asked for, the
// output file from the command line, a font loaded through the window, and the PNG written.

#include "TApplication.h"
#include "FontDocument.h"

#include <QString>
#include <QTemporaryDir>

class QImage;
class TForm1;

// The application object of a screenshot program, made on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise, and the output file: the first argument, or fallback. The
// windows' settings live in a folder of the run's own, so that a screenshot shows what a first
// start shows and what the program sets is not the user's to remember; SCREENSHOT_LANGUAGE=en
// (or ru, the default) chooses the interface's language there, as the menu would for the next start.
class ScreenshotRun {
public:
    ScreenshotRun(int& argc, char** argv, const char* fallbackOutput);

    // Writes the picture and names it; the program's exit status.
    int save(const QImage& picture) const;

private:
    static int& offscreenUnlessSet(int& argc);

    TApplication application_;
    QTemporaryDir settings_;
    QString output_;
};

// Shows the window and loads the font through the load button and the open dialog, as the user
// would; the file lives in folder. False when the window never appeared.
bool showWithFontLoaded(TForm1& window, const FontDocument& font, const QTemporaryDir& folder);

// A font of the given height whose glyphs are drawn from an installed face without smoothing, so
// that a window has letters to show.
FontDocument demoFont(int height);
