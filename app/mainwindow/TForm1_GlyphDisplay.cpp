#include "TForm1.h"
#include "DevicePixels.h"
#include "TiLedMatrix.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr QRgb PixelOn = 0xFFFFFFFF;
constexpr QRgb PixelOff = 0xFF000000;

// The preview shows each glyph pixel as a block of 2 x 2 logical pixels, in whole device pixels
// (fewer on a screen scaled by a fraction, so that the block stays sharp). Written through the
// scan lines because setPixel's checks dominate a redraw that runs for every painted cell.
void paintBlock(QImage& preview, int block, int col, int row, QRgb colour)
{
    for (int y = block * row; y < block * (row + 1); ++y) {
        auto* line = reinterpret_cast<QRgb*>(preview.scanLine(y));
        std::fill(line + block * col, line + block * (col + 1), colour);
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
    const qreal ratio = imgLetter->devicePixelRatioF();
    const int block = devicePixelsPer(ratio, 2);
    QImage preview(GlyphColumns * block, GlyphRowSlots * block, QImage::Format_RGB32);
    for (int row = 0; row < GlyphRowSlots; ++row)
        for (int col = 0; col < GlyphColumns; ++col) {
            const bool on = record.pixel(row, col);
            iLedMatrix->SetIndicatorActive(row, col, on);
            paintBlock(preview, block, col, row, on ? PixelOn : PixelOff);
        }
    QPixmap pixmap = QPixmap::fromImage(preview);
    pixmap.setDevicePixelRatio(ratio);
    imgLetter->setPixmap(pixmap);
}

void TForm1::keepShownGlyphSelected()
{
    QListWidgetItem* shown = FontMatrixList->currentItem();
    if (shown && !shown->isSelected())
        shown->setSelected(true);
}
