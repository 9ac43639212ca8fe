/*
 * Works out, from the user's input alone, the state the editor must be in after each action.
 * Press, move and release pick the receiving control and turn window points into its own
 * coordinates before the deliver functions act. Slider changes, whether dragged, keyed, wheeled or
 * caused by showing a glyph, end in setPosition and positionChanged, and showing_ tells the last
 * kind from the user's own. Edits hand the history their before and after states, which undo and
 * redo put back. The free functions at the end convert and compare fonts.
 */
#include "ShadowEditor.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace {

// The matrix after the window is shown: 16 cells of 10 pixels, 1 pixel apart, the first at 6.
constexpr int CellOrigin = 6;
constexpr int CellSize = 10;
constexpr int CellPitch = 11;
constexpr int CellCount = 16;

constexpr int WheelNotch = 120;

// Gives the row or column at an offset inside the matrix, or -1 in the margin, in a gap or past
// the last cell. Offset 17 leaves 11, which is cell 1; offset 16 leaves 10, the gap after cell 0;
// offset 182 leaves 176, and 176 / 11 = 16 is one too many.
int cellAlong(int offset)
{
    // Tested before dividing: -5 / 11 is 0 in C++.
    if (offset < CellOrigin)
        return -1;
    const int from = offset - CellOrigin;
    if (from / CellPitch >= CellCount || from % CellPitch >= CellSize)
        return -1;
    return from / CellPitch;
}

int buttonSlot(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? 0 : button == Qt::RightButton ? 1 : 2;
}

} // namespace

ShadowEditor::ShadowEditor(const Placement& placement, const std::string& workingDir) : placement_(placement)
{
    document_.WorkingDir = workingDir;
}

void ShadowEditor::press(Target under, Qt::MouseButton button, QPoint at)
{
    // Qt moves the pointer to a press or release first, with the buttons held until then.
    move(under, at);
    // Only the first button of a gesture chooses the receiver; a second one pressed over another
    // control still goes to the first.
    if (held_ == Qt::NoButton)
        grabber_ = under;
    held_ |= button;
    deliverPress(grabber_, button, localTo(grabber_, at));
}

void ShadowEditor::move(Target under, QPoint at)
{
    // Qt reports no movement that ends where the pointer already is.
    if (pointer_ == at)
        return;
    // After pointerLeft the pointer is empty and equals no point, so the next move is delivered
    // wherever it goes.
    pointer_ = at;
    const Target receiver = held_ == Qt::NoButton ? under : grabber_;
    deliverMove(receiver, localTo(receiver, at));
}

void ShadowEditor::release(Qt::MouseButton button, QPoint at)
{
    // The button still counts as held here, so a drag or stroke reaches the release point before
    // it ends.
    move(grabber_, at);
    held_ &= ~Qt::MouseButtons(button);
    deliverRelease(grabber_, button, localTo(grabber_, at));
}

QPoint ShadowEditor::localTo(Target receiver, QPoint at) const
{
    switch (receiver) {
    case Target::Matrix:
        return at - placement_.matrix;
    case Target::WidthSlider:
        return at - placement_.widthSlider;
    case Target::HeightSlider:
        return at - placement_.heightSlider;
    case Target::Inert:
        break;
    }
    return at;
}

void ShadowEditor::deliverPress(Target receiver, Qt::MouseButton button, QPoint local)
{
    if (receiver == Target::Matrix) {
        const int row = cellAlong(local.y());
        const int col = cellAlong(local.x());
        pressedCell_[buttonSlot(button)] = row >= 0 && col >= 0 ? std::optional(Cell{row, col}) : std::nullopt;
        // A second button pressed during a stroke keeps the earlier copy, so undo goes back to
        // before the first press. The press itself paints nothing; pixels change on a move, or on
        // a release in the same cell.
        if (!drawing_ && selected_ >= 0)
            strokeStart_ = document_.FontTable[selected_];
        drawing_ = true;
        if (button == Qt::LeftButton)
            paintValue_ = true;
        else if (button == Qt::RightButton)
            paintValue_ = false;
    } else if (receiver != Target::Inert && button == Qt::LeftButton) {
        Slider& s = slider(receiver);
        s.dragging = true;
        s.dragStart = local;
        s.dragStartPosition = s.position;
    }
}

void ShadowEditor::deliverMove(Target receiver, QPoint local)
{
    if (receiver == Target::Matrix) {
        const int row = cellAlong(local.y());
        const int col = cellAlong(local.x());
        if (drawing_ && row >= 0 && col >= 0)
            paint({row, col});
    } else if (receiver != Target::Inert && slider(receiver).dragging) {
        Slider& s = slider(receiver);
        const QPoint moved = local - s.dragStart;
        // Measured from the start of the drag, so that fractions cut off on the way do not add up.
        // With 8 pixels to a unit, 20 pixels from position 5 give 7.5, which positionChanged cuts
        // to 7. Window y grows downwards, so dragging down raises the height.
        const double distance = receiver == Target::WidthSlider ? moved.x() : moved.y();
        setPosition(s, s.dragStartPosition + distance / placement_.pixelsPerUnit);
    }
}

void ShadowEditor::deliverRelease(Target receiver, Qt::MouseButton button, QPoint local)
{
    if (receiver == Target::Matrix) {
        const int row = cellAlong(local.y());
        const int col = cellAlong(local.x());
        const auto pressed = std::exchange(pressedCell_[buttonSlot(button)], std::nullopt);
        // A click paints its cell even when the pointer never moved. It has to come before
        // endStroke, or the pixel would miss the step being recorded.
        if (row >= 0 && col >= 0 && pressed == Cell{row, col})
            paint({row, col});
        // The first of two buttons to come up ends the stroke although the other is still held;
        // moves then paint nothing.
        drawing_ = false;
        endStroke();
    } else if (receiver != Target::Inert && button == Qt::LeftButton) {
        slider(receiver).dragging = false;
    }
}

void ShadowEditor::paint(Cell cell)
{
    if (selected_ < 0)
        return;
    // A click at the release of a second button comes after the stroke has ended: it is an act of its own.
    if (!strokeStart_)
        strokeStart_ = document_.FontTable[selected_];
    std::uint32_t& row = document_.FontTable[selected_].Rows[cell.row];
    // Column 0 is the highest of the 16 bits; column 3 gives 0x1000.
    const std::uint32_t mask = 0x8000u >> cell.col;
    row = paintValue_ ? row | mask : row & ~mask;
    showGlyph(selected_);
}

void ShadowEditor::endStroke()
{
    if (const std::optional<GlyphRecord> before = std::exchange(strokeStart_, std::nullopt))
        history_.record({ShadowHistory::Kind::Single, selected_, *before, document_.FontTable[selected_],
                         document_.FontHeight, document_.FontHeight});
}

void ShadowEditor::undo()
{
    if (const auto step = history_.undo())
        applyStep(*step, false);
}

void ShadowEditor::redo()
{
    if (const auto step = history_.redo())
        applyStep(*step, true);
}

// A step holds both heights, equal for a glyph edit, and a height step has glyph -1, so the same
// code puts back either kind. The document must be written first, since showGlyph reads it.
void ShadowEditor::applyStep(const ShadowHistory::Step& step, bool after)
{
    if (step.glyph >= 0)
        document_.FontTable[step.glyph] = after ? step.after : step.before;
    document_.FontHeight = after ? step.heightAfter : step.heightBefore;
    // The glyph the step changes is selected and shown; a change of the height shows the selected one.
    if (step.glyph >= 0 && listFilled_)
        selected_ = step.glyph;
    if (selected_ >= 0) {
        showGlyph(selected_);
    } else {
        // Before the first load the height slider alone shows what the step put back.
        showing_ = true;
        // The height starts at 0 with the slider at 10. Key Up stores 11; undo puts 0 back in the
        // document, while the slider stops at its minimum of 1.
        setPosition(height_, document_.FontHeight);
        showing_ = false;
    }
}

void ShadowEditor::operate(GlyphOperation operation)
{
    if (selected_ < 0)
        return;
    GlyphRecord& glyph = document_.FontTable[selected_];
    if (operation == GlyphOperation::Copy) {
        clipboard_ = glyph;
        return;
    }
    GlyphRecord changed = glyph;
    if (operation == GlyphOperation::Paste) {
        if (!clipboard_)
            return;
        // The code is left alone, so the glyph pasted into keeps its own.
        changed.Rows = clipboard_->Rows;
        changed.Width = clipboard_->Width;
    } else {
        changed = operatedOn(operation, glyph, document_.FontHeight);
    }
    if (changed == glyph)
        return;
    // The reference is to the table's own entry, so the step must be recorded before that entry is
    // overwritten.
    history_.record({ShadowHistory::Kind::Single, selected_, glyph, changed, document_.FontHeight,
                     document_.FontHeight});
    glyph = changed;
    showGlyph(selected_);
}

bool ShadowEditor::sliderWouldMerge(Target slider) const
{
    // Without a selected glyph the width slider records nothing, so it has nothing to merge.
    return slider == Target::WidthSlider ? selected_ >= 0 && history_.wouldMerge(ShadowHistory::Kind::Width, selected_)
                                         : history_.wouldMerge(ShadowHistory::Kind::Height, -1);
}

void ShadowEditor::selectRow(int row)
{
    if (row < 0 || row == selected_)
        return;
    selected_ = row;
    showGlyph(row);
}

void ShadowEditor::showGlyph(int glyph)
{
    // The flag keeps positionChanged from storing what is only being shown. A width of 20 shows as
    // 16 but stays 20 in the document.
    showing_ = true;
    setPosition(width_, document_.FontTable[glyph].Width);
    setPosition(height_, document_.FontHeight);
    showing_ = false;
}

void ShadowEditor::sliderKey(Target which, int key)
{
    Slider& s = slider(which);
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        setPosition(s, s.position + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        setPosition(s, s.position - 1);
        break;
    case Qt::Key_PageUp:
        setPosition(s, s.position + 10);
        break;
    case Qt::Key_PageDown:
        setPosition(s, s.position - 10);
        break;
    case Qt::Key_Home:
        setPosition(s, 1);
        break;
    case Qt::Key_End:
        setPosition(s, 16);
        break;
    }
}

void ShadowEditor::sliderWheel(Target which, QPoint angleDelta, bool inverted)
{
    Slider& s = slider(which);
    int delta = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    if (inverted)
        delta = -delta;
    // Part of a notch is kept for the next turn the same way; a turn the other way drops it.
    if ((delta > 0 && s.wheelRemainder < 0) || (delta < 0 && s.wheelRemainder > 0))
        s.wheelRemainder = 0;
    s.wheelRemainder += delta;
    // Division cuts towards zero, so the remainder keeps its sign. Two turns of 80 make 160: one
    // notch, with 40 left over. A turn of -30 then drops the 40 and leaves -30.
    const int notches = s.wheelRemainder / WheelNotch;
    s.wheelRemainder -= notches * WheelNotch;
    if (notches != 0)
        setPosition(s, s.position + notches);
}

void ShadowEditor::setPosition(Slider& s, double position)
{
    const double clamped = std::clamp(position, 1.0, 16.0);
    // An equal position ends the recursion with positionChanged. It also means that End on a
    // slider already at 16 stores nothing.
    if (clamped == s.position)
        return;
    s.position = clamped;
    positionChanged(s);
}

// Stores the whole part first and cuts the fraction last. A drag to 7.6 stores 7; the closing
// setPosition then moves to 7.0 and comes back here once more, after which the position is equal
// and the calls end.
void ShadowEditor::positionChanged(Slider& s)
{
    caption_ = QString::number(int(width_.position)) + QLatin1Char('x') + QString::number(int(height_.position));
    // Only the user's own move stores; showing a glyph only moves the pointer.
    if (!showing_) {
        const std::uint8_t value = std::uint8_t(int(s.position));
        if (s.which == Target::HeightSlider) {
            history_.record({ShadowHistory::Kind::Height, -1, {}, {}, document_.FontHeight, value});
            document_.FontHeight = value;
        } else if (selected_ >= 0) {
            GlyphRecord& glyph = document_.FontTable[selected_];
            GlyphRecord changed = glyph;
            changed.Width = value;
            history_.record({ShadowHistory::Kind::Width, selected_, glyph, changed, document_.FontHeight,
                             document_.FontHeight});
            glyph = changed;
        }
    }
    setPosition(s, std::trunc(s.position));
}

void ShadowEditor::loaded(const ShadowFont& file, const std::string& name, const std::string& folder)
{
    // This replaces the whole document, so the name and folder must be set after it.
    document_ = asReadBack(file);
    document_.FontFileName = name;
    document_.WorkingDir = folder;
    listFilled_ = true;
    history_.clear();
    // Set directly, because selectRow(0) would return early with row 0 already selected and leave
    // the old font's sizes on the sliders.
    selected_ = 0;
    showGlyph(0);
    logLines_ += 2;
}

void ShadowEditor::saved(const std::string& name)
{
    history_.markSaved();
    document_.FontFileName = name;
}

// The height comes first, then all the widths, then each glyph's rows with the low byte first,
// then the trailer. A row of 0x8001 becomes 0x01, 0x80. At height 10 a glyph takes 1 byte of width
// and 20 of rows.
std::vector<std::uint8_t> fontFileBytes(const ShadowFont& font)
{
    std::vector<std::uint8_t> bytes{font.FontHeight};
    for (const GlyphRecord& glyph : font.FontTable)
        bytes.push_back(glyph.Width);
    for (const GlyphRecord& glyph : font.FontTable)
        for (int row = 0; row < font.FontHeight; ++row) {
            bytes.push_back(std::uint8_t(glyph.Rows[row]));
            bytes.push_back(std::uint8_t(glyph.Rows[row] >> 8));
        }
    bytes.insert(bytes.end(), font.TrailerBuffer.begin(), font.TrailerBuffer.end());
    return bytes;
}

ShadowFont shadowOf(const FontDocument& document)
{
    // ShadowFont has the name before the folder, the reverse of setFileName below.
    return {document.FontTable(), document.FontHeight(), document.TrailerBuffer(), document.FontFileName(),
            document.WorkingDir()};
}

FontDocument documentOf(const ShadowFont& font)
{
    FontDocument document;
    document.replaceFont(font.FontTable, font.FontHeight, font.TrailerBuffer);
    document.setFileName(font.WorkingDir, font.FontFileName);
    return document;
}

ShadowFont asReadBack(ShadowFont font)
{
    for (int i = 0; i < GlyphCount; ++i) {
        font.FontTable[i].Code = std::uint16_t(FirstCode + i);
        // The file holds no rows from the height up, so whatever the font had there does not come
        // back.
        for (int row = font.FontHeight; row < GlyphRowSlots; ++row)
            font.FontTable[i].Rows[row] = 0;
    }
    return font;
}

std::string differenceBetween(const ShadowFont& actual, const ShadowFont& expected)
{
    std::ostringstream out;
    if (actual.FontHeight != expected.FontHeight)
        out << "height " << int(actual.FontHeight) << " instead of " << int(expected.FontHeight);
    // A stream still at position 0 means no difference so far; the later checks test this too, so
    // only the first one is reported.
    for (int i = 0; i < GlyphCount && out.tellp() == 0; ++i) {
        const GlyphRecord& a = actual.FontTable[i];
        const GlyphRecord& e = expected.FontTable[i];
        if (a.Code != e.Code)
            out << "glyph " << i << " has code " << a.Code << " instead of " << e.Code;
        else if (a.Width != e.Width)
            out << "glyph " << i << " has width " << int(a.Width) << " instead of " << int(e.Width);
        for (int row = 0; row < GlyphRowSlots && out.tellp() == 0; ++row)
            if (a.Rows[row] != e.Rows[row])
                out << "glyph " << i << " row " << row << " is 0x" << std::hex << a.Rows[row] << " instead of 0x"
                    << e.Rows[row];
    }
    if (out.tellp() == 0 && actual.TrailerBuffer != expected.TrailerBuffer)
        out << "trailer of " << actual.TrailerCount() << " bytes differs from the expected " << expected.TrailerCount();
    if (out.tellp() == 0 && actual.FontFileName != expected.FontFileName)
        out << "file name '" << actual.FontFileName << "' instead of '" << expected.FontFileName << "'";
    if (out.tellp() == 0 && actual.WorkingDir != expected.WorkingDir)
        out << "working folder '" << actual.WorkingDir << "' instead of '" << expected.WorkingDir << "'";
    return out.str();
}
