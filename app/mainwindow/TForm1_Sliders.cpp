#include "TForm1.h"
#include "TiSlider.h"

#include <QLabel>

namespace {

// Positions become whole numbers by truncation toward zero.
int wholePosition(const TiSlider* slider)
{
    return int(slider->Position());
}

} // namespace

void TForm1::showSize()
{
    Label2->setText(QString::number(wholePosition(iSlider)) + QLatin1Char('x') + QString::number(wholePosition(iSliderY)));
}

void TForm1::iSliderPositionChange(TiSlider*)
{
    showSize();
    // Only the user's own move is an edit: showing a glyph leaves even an odd stored width alone.
    if (!ShowingStoredSize)
        Editor.setWidth(Editor.currentGlyph(), wholePosition(iSlider));
    // A fractional position re-enters this handler once with the whole value.
    iSlider->SetPosition(wholePosition(iSlider));
}

void TForm1::iSliderYPositionChange(TiSlider*)
{
    showSize();
    if (!ShowingStoredSize)
        Editor.setHeight(wholePosition(iSliderY));
    iSliderY->SetPosition(wholePosition(iSliderY));
}
