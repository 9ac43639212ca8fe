#include "TForm1.h"
#include "TiLedMatrix.h"

void TForm1::iLedMatrixMouseDown(TiLedMatrix*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    // Another button leaves what the stroke paints as it was.
    const bool lit = Button == Qt::LeftButton ? true : Button == Qt::RightButton ? false : Editor.strokeValue();
    Editor.beginStroke(lit);
}

void TForm1::iLedMatrixMouseUp(TiLedMatrix*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    endPainting();
}

void TForm1::endPainting()
{
    // The whole stroke, the click at the release included, is one step.
    Editor.endStroke();
}

void TForm1::iLedMatrixMouseMoveIndicator(int Row, int Col)
{
    if (Editor.strokeInProgress())
        paintIndicator(Row, Col);
}

void TForm1::iLedMatrixClickIndicator(int Row, int Col)
{
    paintIndicator(Row, Col);
}

void TForm1::paintIndicator(int Row, int Col)
{
    // With no font loaded there is no glyph to paint, so the matrix must not show a pixel either;
    // the click at the release of a second button comes after the stroke has ended: it is a step
    // of its own. The model shows the painted pixel through its signal.
    Editor.paintPixel(Row, Col);
}
