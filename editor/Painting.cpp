#include "editor/Painting.h"

#include "app/Globals.h"
#include "app/TForm1.h"
#include "controls/TiLedMatrix.h"

#include <cstdint>

bool Drawing = false;
bool PaintValue = false;

void TForm1::iLedMatrixMouseDown(TiLedMatrix*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    Drawing = true;
    if (Button == Qt::LeftButton)
        PaintValue = true;
    else if (Button == Qt::RightButton)
        PaintValue = false;
}

void TForm1::iLedMatrixMouseUp(TiLedMatrix*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    Drawing = false;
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

    iLedMatrix->SetIndicatorActive(Row, Col, PaintValue);
    // The matrix row equals the stored row before the change, so rebuilding it keeps the other 15 pixels.
    std::uint16_t pixels = 0;
    std::uint16_t mask = 0x8000;
    for (int col = 0; col < 16; ++col) {
        if (iLedMatrix->GetIndicatorActive(Row, col))
            pixels = std::uint16_t(pixels + mask);
        mask >>= 1;
    }
    Font.FontTable[glyph].Rows[Row] = pixels;
    FontMatrixListClick();
}
