#pragma once

#include "TiSlider.h"

// The editor's two size sliders: the glyph's width along the top of the matrix and the font's
// height down its left side, each from 1 to 16 with a tick for every value. Here, beside the
// slider, so that the window and the slider's own tests set them up alike.
enum class SizeSlider { Width, Height };

// Along and across the slider, in pixels.
inline constexpr int SizeSliderLength = 188;
inline constexpr int SizeSliderThickness = 33;

void setUpSizeSlider(TiSlider& slider, SizeSlider which);
