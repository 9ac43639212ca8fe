#pragma once

// True from a press of any button on the matrix until a release: movements paint meanwhile.
extern bool Drawing;
// What painting gives a pixel: on after a left press, off after a right press.
extern bool PaintValue;
