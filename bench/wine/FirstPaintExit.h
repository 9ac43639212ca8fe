#pragma once

class QWidget;

// Ends the program once the window's first paint is on the screen, so that the whole process
// times its start-up.
void exitAfterFirstPaint(QWidget* window);
