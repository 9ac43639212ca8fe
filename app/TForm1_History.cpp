/*
 * Turns changes of the font into undo steps and brings the window in line after an undo or redo.
 * An edit takes the font's state first, changes the font and then calls recordEdit.
 */
#include "app/TForm1.h"

#include "controls/TiSlider.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QUndoStack>

bool TForm1::FontModified() const
{
    return !History->isClean();
}

void TForm1::recordEdit(const FontState& before, FontEdit::Merge merge)
{
    auto edit = std::make_unique<FontEdit>(Font, before, [this](int glyph) { showEditedGlyph(glyph); }, merge,
                                           HistoryRun);
    // push takes ownership and discards the undone steps, so an edit without effect must not reach
    // it.
    if (edit->changesAnything())
        History->push(edit.release());
}

void TForm1::showEditedGlyph(int glyph)
{
    if (glyph >= 0 && FontMatrixList->count() == GlyphCount) {
        // The list stays silent here, as the call at the end shows the glyph.
        const QSignalBlocker blocker(FontMatrixList);
        FontMatrixList->setCurrentRow(glyph);
    }
    if (selectedGlyph() < 0) {
        // Before the first load only the height can have changed, and no glyph display moves its slider.
        ShowingGlyph = true;
        // ShowingGlyph keeps iSliderYPositionChange from storing this height as a new edit.
        iSliderY->SetPosition(double(Font.FontHeight()));
        ShowingGlyph = false;
    }
    FontMatrixListClick();
}

void TForm1::editSelectedGlyph(const std::function<bool(FontDocument&, int glyph)>& operation)
{
    const int glyph = selectedGlyph();
    if (glyph < 0)
        return;
    // A stroke under way becomes its own step before this operation's starting state is taken.
    endPainting();
    const FontState before = FontState::of(Font);
    if (!operation(Font, glyph))
        return;
    recordEdit(before);
    FontMatrixListClick();
}
