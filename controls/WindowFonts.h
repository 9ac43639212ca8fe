#pragma once

#include <QFont>
#include <QString>

// The faces the main window was drawn with, set in whole pixels. Where a face is not installed,
// its metric-compatible stand-in from fonts-liberation is asked for by name: Qt would otherwise
// look through every installed font for a replacement, at each start, before the first paint.
QFont windowFont(const QString& family, int pixelSize, bool bold = false);
