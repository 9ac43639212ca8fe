#include "TForm1.h"

#include "TextPreviewWindow.h"
#include "TiLedMatrix.h"


void TForm1::openTextPreview()
{
    if (!TextPreview) {
        TextPreview = new TextPreviewWindow(Editor, Settings, this);
        Settings.writeWhenClosed(TextPreview);
        TextPreview->setLitColour(iLedMatrix->IndicatorActiveColor());
        connect(TextPreview, &TextPreviewWindow::glyphClicked, this, [this](int glyph) {
            // As a click on its line; before the first load there is no line to click.
            if (Editor.currentGlyph() >= 0)
                Editor.setCurrentGlyph(glyph);
        });
    }
    TextPreview->showAndRaise();
}
