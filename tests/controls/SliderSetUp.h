#pragma once

// The two sliders as the main window sets them up, for the slider's tests.

#include "controls/TiSlider.h"

#include <QFont>

enum class Kind { Width, Height };

inline const char* kindName(Kind kind)
{
    return kind == Kind::Width ? "width slider" : "height slider";
}

// As the main window sets the slider of that kind up.
inline void setUpAsInWindow(TiSlider& slider, Kind kind)
{
    QFont labels(QStringLiteral("Arial Narrow"));
    labels.setPixelSize(11);
    slider.SetTickLabelFont(labels);
    slider.SetPositionMin(1);
    slider.SetPositionMax(16);
    slider.SetTickMajorCount(16);
    slider.SetTickMinorCount(3);
    slider.SetKeyArrowStepSize(1);
    slider.SetKeyPageStepSize(10);
    slider.SetMouseWheelStepSize(1);
    if (kind == Kind::Width) {
        slider.resize(188, 33);
        slider.SetPosition(1);
    } else {
        slider.SetOrientation(TiSlider::TOrientation::Vertical);
        slider.SetReverseScale(true);
        slider.SetOrientationTickMarks(TiSlider::TTickMarksSide::TopLeft);
        slider.resize(33, 188);
        slider.SetPosition(10);
    }
}
