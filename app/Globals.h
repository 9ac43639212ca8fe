#pragma once

#include "font/FontDocument.h"

#include <QString>

class TForm1;

// The program's title; never changed after start-up.
extern const QString AppTitle;

// The one open font, shared by every handler of the window.
extern FontDocument Font;

// The one window; set while it exists.
extern TForm1* Form1;
