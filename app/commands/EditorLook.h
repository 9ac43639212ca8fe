#pragma once

#include <QColor>

class QWidget;

// How every window of the editor looks: the main window's face, palette and lit pixels, taken
// from here by each window instead of copied from one window into another.
namespace EditorLook {

// The face colour of buttons and menus on the desktop the main window was designed for.
QColor faceColour();
// A lit pixel in every view of a glyph.
QColor litColour();
// The face and the palette of the main window, on a window.
void applyTo(QWidget& window);

} // namespace EditorLook
