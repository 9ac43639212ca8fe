/*
 * Configures a slider for one of two roles: range, ticks, font and steps are shared, while
 * orientation, starting position, direction and tick side follow the role.
 */
#include "SizeSliderSetUp.h"

#include "WindowFonts.h"

void setUpSizeSlider(TiSlider& slider, SizeSlider which)
{
    const bool width = which == SizeSlider::Width;
    slider.SetOrientation(width ? TiSlider::TOrientation::Horizontal : TiSlider::TOrientation::Vertical);
    slider.SetPositionMin(1);
    slider.SetPositionMax(16);
    // Both starting values lie within the range of 1 to 16 set just above.
    slider.SetPosition(width ? 1 : 10);
    slider.SetTickMajorCount(16);
    slider.SetTickMinorCount(3);
    slider.SetTickLabelFont(windowFont(QStringLiteral("Arial Narrow"), 11));
    slider.SetKeyArrowStepSize(1);
    slider.SetKeyPageStepSize(10);
    slider.SetMouseWheelStepSize(1);
    // The height grows downwards, its labels on the side away from the matrix.
    if (!width)
        slider.SetReverseScale(true);
    slider.SetOrientationTickMarks(width ? TiSlider::TTickMarksSide::BottomRight : TiSlider::TTickMarksSide::TopLeft);
}
