#include "app/TForm1.h"
#include "controls/TiLedMatrix.h"

#include <utility>

void TForm1::iLedMatrixMouseDown(TiLedMatrix*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (!Drawing)
        StrokeStart = FontState::of(Font);
    Drawing = true;
    if (Button == Qt::LeftButton)
        PaintValue = true;
    else if (Button == Qt::RightButton)
        PaintValue = false;
}

void TForm1::iLedMatrixMouseUp(TiLedMatrix*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    endPainting();
}

void TForm1::endPainting()
{
    Drawing = false;
    // The whole stroke, the click at the release included, is one step.
    if (const std::optional<FontState> before = std::exchange(StrokeStart, std::nullopt))
        recordEdit(*before);
}

void TForm1::iLedMatrixMouseMoveIndicator(int Row, int Col)
{
    if (Drawing)
        paintIndicator(Row, Col);
}

void TForm1::iLedMatrixClickIndicator(int Row, int Col)
{
    paintIndicator(Row, Col);
}

void TForm1::paintIndicator(int Row, int Col)
{
    const int glyph = selectedGlyph();
    // With no font loaded there is no glyph to paint, so the matrix must not show a pixel either.
    if (glyph < 0)
        return;
    // The click at the release of a second button comes after the stroke has ended: it is a step of its own.
    if (!StrokeStart)
        StrokeStart = FontState::of(Font);

    Font.setPixel(glyph, Row, Col, PaintValue);
    FontMatrixListClick();
}
