#pragma once

#include <QIcon>
#include <QPixmap>

// An icon drawn pixel by pixel, as the tools' icons and the program's own are: scaled to whatever
// size a screen asks for without smoothing, so that at 125, 150 or 200 % it stays sharp instead of
// blurred.
QIcon pixelArtIcon(const QPixmap& picture);
