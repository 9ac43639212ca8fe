/*
 * Defines the program-wide title, font and window pointer, which starts null.
 */
#include "app/Globals.h"

const QString AppTitle = QStringLiteral("Dravik - Font Editor");
FontDocument Font;
TForm1* Form1 = nullptr;
