#include "TForm1.h"
#include "TiLedMatrix.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

namespace {

constexpr QRgb PixelOn = 0xFFFFFFFF;
constexpr QRgb PixelOff = 0xFF000000;

// The preview shows each glyph pixel as a 2 x 2 block. Written through the scan lines because
// setPixel's checks dominate a redraw that runs for every painted cell.
void paintBlock(QImage& preview, int col, int row, QRgb colour)
{
    for (int y = 2 * row; y < 2 * row + 2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(preview.scanLine(y));
        line[2 * col] = colour;
        line[2 * col + 1] = colour;
    }
}

} // namespace

void TForm1::FontMatrixListClick()
{
    const int glyph = Editor.currentGlyph();
    // Before the first load there is no glyph to show, and the matrix stays as it is.
    if (glyph < 0)
        return;

    const GlyphRecord& record = Editor.font().glyph(glyph);
    showSliderPositions(record.Width, Editor.font().FontHeight());
    // Also when neither slider moved, as after a first load whose sizes equal their start positions.
    showSize();

    // An indicator set to the state it has already does nothing, so only changed cells are redrawn.
    QImage preview(32, 32, QImage::Format_RGB32);
    for (int row = 0; row < GlyphRowSlots; ++row)
        for (int col = 0; col < GlyphColumns; ++col) {
            const bool on = record.pixel(row, col);
            iLedMatrix->SetIndicatorActive(row, col, on);
            paintBlock(preview, col, row, on ? PixelOn : PixelOff);
        }
    imgLetter->setPixmap(QPixmap::fromImage(preview));
}

void TForm1::keepShownGlyphSelected()
{
    QListWidgetItem* shown = FontMatrixList->currentItem();
    if (shown && !shown->isSelected())
        shown->setSelected(true);
}
