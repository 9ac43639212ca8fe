#pragma once

class QWidget;

// Once the window's first paint is on the screen, writes the moment (the system's clock, in
// nanoseconds since 1970, which Wine takes from the Linux one) to the file that
// DRAVIK_FIRST_PAINT_FILE names and ends the program. The runner times the start-up to that
// moment: what Wine does at the program's end (it waits two seconds for a window manager that
// Xvfb has not) is not the start-up's.
void exitAfterFirstPaint(QWidget* window);
