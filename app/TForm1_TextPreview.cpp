/*
 * Opens the text preview, made once and then kept, links its clicks to the glyph list and passes
 * font changes on to it.
 */
#include "app/TForm1.h"

#include "app/TextPreviewWindow.h"
#include "controls/TiLedMatrix.h"

#include <QListWidget>

void TForm1::openTextPreview()
{
    if (!TextPreview) {
        TextPreview = new TextPreviewWindow(Font, this);
        TextPreview->setLitColour(iLedMatrix->IndicatorActiveColor());
        connect(TextPreview, &TextPreviewWindow::glyphClicked, this, [this](int glyph) {
            // As a click on its line: the list's own signal shows it.
            if (FontMatrixList->count() == GlyphCount)
                FontMatrixList->setCurrentRow(glyph);
        });
    }
    TextPreview->showAndRaise();
}

void TForm1::fontChanged()
{
    // Before the first opening there is no preview to tell.
    if (TextPreview)
        TextPreview->fontChanged();
}
