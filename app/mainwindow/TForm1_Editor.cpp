/*
 * Shows in the window what the model's signals report, and passes edits of the current glyph to
 * the model. Most changes end in FontMatrixListClick, which redraws the current glyph.
 */
#include "TForm1.h"

#include "TiSlider.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

void TForm1::connectEditor()
{
    connect(&Editor, &FontEditor::currentGlyphChanged, this, &TForm1::showCurrentGlyph);
    connect(&Editor, &FontEditor::glyphsChanged, this, &TForm1::showChangedGlyphs);
    connect(&Editor, &FontEditor::heightChanged, this, &TForm1::showHeight);
    connect(&Editor, &FontEditor::characterMapChanged, this, &TForm1::showCharacterMap);
}

void TForm1::showCurrentGlyph(int glyph)
{
    // setCurrentRow needs a filled list, so the line is selected only once all glyphs are listed.
    if (glyph >= 0 && FontMatrixList->count() == GlyphCount) {
        // Without the blocker, currentRowChanged would send the glyph back to the model it came
        // from.
        const QSignalBlocker blocker(FontMatrixList);
        FontMatrixList->setCurrentRow(glyph);
    }
    FontMatrixListClick();
}

void TForm1::showChangedGlyphs(const std::vector<int>& glyphs)
{
    if (std::find(glyphs.begin(), glyphs.end(), Editor.currentGlyph()) != glyphs.end())
        FontMatrixListClick();
}

void TForm1::showHeight()
{
    // Before the first load no glyph is shown, and the height slider alone shows the height.
    if (Editor.currentGlyph() < 0)
        showSliderPositions(std::nullopt, Editor.font().FontHeight());
    else
        FontMatrixListClick();
}

void TForm1::showSliderPositions(std::optional<int> width, int height)
{
    // The former value is put back at the end, not simply false, so a nested call can't clear the
    // flag while an outer one still moves sliders.
    const bool wasShowing = std::exchange(ShowingStoredSize, true);
    if (width)
        iSlider->SetPosition(double(*width));
    iSliderY->SetPosition(double(height));
    ShowingStoredSize = wasShowing;
}

// The operation becomes a step named stepName, on the current glyph alone; with no current glyph
// nothing happens.
void TForm1::editCurrentGlyph(const QString& stepName, const FontEditor::GlyphChange& operation)
{
    const int glyph = Editor.currentGlyph();
    if (glyph < 0)
        return;
    Editor.editGlyphs(stepName, {glyph}, operation);
}
