#pragma once

class QWidget;

// Start-up timing for the programs of the start-up comparison. The runner puts the moment of the
// launch (CLOCK_MONOTONIC, in nanoseconds) into DRAVIK_LAUNCH_NS; started by hand, a program falls
// back to its start time in /proc, which is only as fine as the kernel's clock tick.
double msSinceLaunch();

// At the end of the window's first paint, prints "main <ms> paint <ms>" on one line (the time from
// the launch to main() and to the painted window) and ends the event loop.
void reportFirstPaint(QWidget* window, double mainMs);
