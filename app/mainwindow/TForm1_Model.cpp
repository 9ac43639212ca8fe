#include "TForm1.h"

#include "TiSlider.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

void TForm1::connectEditor()
{
    connect(&Editor, &FontEditor::fontReplaced, this, &TForm1::showLoadedFont);
    connect(&Editor, &FontEditor::currentGlyphChanged, this, &TForm1::showCurrentGlyph);
    connect(&Editor, &FontEditor::glyphsChanged, this, &TForm1::showChangedGlyphs);
    connect(&Editor, &FontEditor::heightChanged, this, &TForm1::showHeight);
    connect(&Editor, &FontEditor::characterMapChanged, this, &TForm1::showCharacterMap);
    connect(&Editor, &FontEditor::reported, this, &TForm1::AppendToLog);
}

void TForm1::showCurrentGlyph(int glyph)
{
    // A font imported before the first load has its glyphs to be seen and edited too.
    if (glyph >= 0 && FontMatrixList->count() != GlyphCount)
        fillGlyphList();
    if (glyph >= 0) {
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
    if (!Editor.hasFont())
        showSliderPositions(std::nullopt, Editor.font().FontHeight());
    else
        FontMatrixListClick();
}

void TForm1::showSliderPositions(std::optional<int> width, int height)
{
    const bool wasShowing = std::exchange(ShowingStoredSize, true);
    if (width)
        iSlider->SetPosition(double(*width));
    iSliderY->SetPosition(double(height));
    ShowingStoredSize = wasShowing;
}
