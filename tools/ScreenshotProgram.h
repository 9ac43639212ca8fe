#pragma once

// What the screenshot programs share: the offscreen platform unless a display is asked for, the
// output file from the command line, a font loaded through the window, and the PNG written.

#include "font/FontDocument.h"

#include <QString>

class QImage;
class QTemporaryDir;
class TForm1;

// Before the application object: the offscreen platform unless QT_QPA_PLATFORM says otherwise.
void useOffscreenUnlessSet();

// The first argument, or fallback.
QString screenshotOutput(int argc, char** argv, const char* fallback);

// Shows the window and loads the font through the load button and the open dialog, as the user
// would; the file lives in folder. False when the window never appeared.
bool showWithFontLoaded(TForm1& window, const FontDocument& font, const QTemporaryDir& folder);

// Glyphs drawn from an installed face without smoothing, rows 0 to height - 1, so that a window
// has letters to show.
GlyphTable demoGlyphs(int height);

// Writes the picture and names it; the program's exit status.
int saveScreenshot(const QImage& picture, const QString& output);
