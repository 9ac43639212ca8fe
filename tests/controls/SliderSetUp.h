#pragma once

// The two sliders as the main window sets them up, for the slider's tests.

#include "SizeSliderSetUp.h"

using Kind = SizeSlider;

inline const char* kindName(Kind kind)
{
    return kind == Kind::Width ? "width slider" : "height slider";
}

// The size the window gives it, then the window's own set-up.
inline void setUpAsInWindow(TiSlider& slider, Kind kind)
{
    if (kind == Kind::Width)
        slider.resize(SizeSliderLength, SizeSliderThickness);
    else
        slider.resize(SizeSliderThickness, SizeSliderLength);
    setUpSizeSlider(slider, kind);
}
