#include "app/TForm1.h"
#include "controls/TiSlider.h"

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
    const int glyph = selectedGlyph();
    // Only the user's own move is an edit: showing a glyph leaves even an odd stored width alone.
    if (glyph >= 0 && !ShowingGlyph) {
        const FontState before = FontState::of(Font);
        if (Font.setWidth(glyph, std::uint8_t(wholePosition(iSlider)))) {
            recordEdit(before, FontEdit::Merge::Width);
            fontChanged();
        }
    }
    // A fractional position re-enters this handler once with the whole value.
    iSlider->SetPosition(wholePosition(iSlider));
}

void TForm1::iSliderYPositionChange(TiSlider*)
{
    showSize();
    if (!ShowingGlyph) {
        const FontState before = FontState::of(Font);
        if (Font.setHeight(std::uint8_t(wholePosition(iSliderY)))) {
            recordEdit(before, FontEdit::Merge::Height);
            fontChanged();
        }
    }
    iSliderY->SetPosition(wholePosition(iSliderY));
}
