/*
 * Makes a stream of random user actions for the editor's window: mouse, keys, wheel, menus, and
 * loads and saves together with the contents of the files. Each call of next() gives one action,
 * from held() while a mouse button is down and from idle() otherwise. The calls are tied together
 * by the buttons held, the control the first of them grabbed, the point of that press and the
 * slots saved so far. All draws come from one seeded source, so adding, removing or moving a draw
 * changes everything after it for the same seed.
 */
#include "ActionGenerator.h"

#include <algorithm>

namespace {

// The largest font file the editor takes.
constexpr std::size_t LargestFile = 16u * 1024u * 1024u;

} // namespace

ActionGenerator::ActionGenerator(std::uint64_t seed, WindowGeometry geometry)
    : random_(seed), geometry_(std::move(geometry))
{
}

// Both ends are included: pick(0, 9) gives 0 to 9. The high end must not lie below the low one, as
// high = low - 1 would make the divisor 0.
int ActionGenerator::pick(int low, int high)
{
    // Plain modulo keeps a run the same with every standard library.
    return low + int(random_() % std::uint64_t(high - low + 1));
}

// QRect's right() and bottom() are the last column and row inside it, so they fit pick() as they
// are. The rectangle needs at least one point besides (0, 0), or the loop does not end.
QPoint ActionGenerator::pointIn(const QRect& rect)
{
    for (;;) {
        const QPoint p(pick(rect.left(), rect.right()), pick(rect.top(), rect.bottom()));
        // QTest takes (0, 0) to mean the middle of the window.
        if (!p.isNull())
            return p;
    }
}

// Draws until targetAt() agrees that the point belongs to the target, since a rectangle can also
// hold points that do not. The target needs at least one such point for the loop to end.
QPoint ActionGenerator::pressPoint(Target target)
{
    for (;;) {
        QPoint p;
        switch (target) {
        case Target::Matrix:
            // About half the draws aim at a cell of the matrix. Cells start 6 from the corner and
            // are 11 apart; pick(0, 9) leaves out the eleventh place. The farthest offset is 6 +
            // 11 * 15 + 9 = 180. The other half may fall anywhere in the matrix.
            p = chance(500) ? geometry_.matrix.topLeft()
                                  + QPoint(6 + 11 * pick(0, 15) + pick(0, 9), 6 + 11 * pick(0, 15) + pick(0, 9))
                            : pointIn(geometry_.matrix);
            break;
        case Target::WidthSlider:
            p = pointIn(geometry_.widthSlider);
            break;
        case Target::HeightSlider:
            p = pointIn(geometry_.heightSlider);
            break;
        case Target::Inert:
            p = pointIn(geometry_.reach);
            break;
        }
        if (geometry_.targetAt(p) == target)
            return p;
    }
}

// Chooses by the control that was grabbed and not by what is under the pointer, so a drag mostly
// stays near its control but sometimes strays over the rest of the window.
QPoint ActionGenerator::heldPoint()
{
    switch (grabbed_) {
    case Target::Matrix:
        return chance(700) ? pointIn(geometry_.matrix) : pointIn(geometry_.reach);
    case Target::WidthSlider:
    case Target::HeightSlider:
        if (chance(600)) {
            const QRect& reach = geometry_.reach;
            const QPoint p = pressedAt_ + QPoint(pick(-40, 40), pick(-40, 40));
            // The offset is up to 40 each way from the first press, and the clamp keeps it within
            // reach: a press 10 short of the right edge moved by 35 ends on the edge.
            return QPoint(std::clamp(p.x(), reach.left(), reach.right()),
                          std::clamp(p.y(), reach.top(), reach.bottom()));
        }
        return pointIn(geometry_.reach);
    case Target::Inert:
        break;
    }
    return chance(500) ? pointIn(geometry_.matrix) : pointIn(geometry_.reach);
}

Qt::MouseButton ActionGenerator::anyButton()
{
    const int roll = pick(0, 9);
    return roll < 5 ? Qt::LeftButton : roll < 8 ? Qt::RightButton : Qt::MiddleButton;
}

// Builds mouse actions and keeps the record of held buttons. Presses and releases have to be made
// here, or next() would choose between held() and idle() on a wrong state. A double click is
// complete in itself and leaves the record alone.
Action ActionGenerator::mouse(Action::Kind kind, Qt::MouseButton button, QPoint at)
{
    Action action;
    action.kind = kind;
    action.button = button;
    action.at = at;
    // targetAt() can leave a point without a target. pressPoint() passes such points over, but a
    // move or a drag may land on one, and it then counts as Inert.
    action.target = geometry_.targetAt(at).value_or(Target::Inert);
    if (kind == Action::Kind::Press) {
        // Only the first button sets the grab. A second one pressed during the drag keeps it, even
        // over another control.
        if (held_ == Qt::NoButton) {
            grabbed_ = action.target;
            pressedAt_ = at;
        }
        held_ |= button;
    } else if (kind == Action::Kind::Release) {
        held_ &= ~Qt::MouseButtons(button);
    }
    // A release has already taken its button out of held_, so it is named apart: the last release
    // still belongs to the control where the gesture began. A move with no button down has no
    // gesture.
    action.gesture = kind == Action::Kind::Press || held_ != Qt::NoButton || kind == Action::Kind::Release
                         ? grabbed_
                         : Target::Inert;
    return action;
}

// mayChange is asked only between gestures; one that has begun runs on until its last button is
// released.
Action ActionGenerator::next(const std::function<bool(Target)>& mayChange)
{
    return held_ == Qt::NoButton ? idle(mayChange) : held();
}

Action ActionGenerator::held()
{
    std::vector<Qt::MouseButton> down, up;
    // held() runs with a button down, so down is not empty and its pick has a valid range. up is
    // empty when all three are held, and the roll for another press then becomes a move.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        (held_.testFlag(button) ? down : up).push_back(button);
    // A quarter of the rolls release a button, 6 in 100 press another, and the rest move.
    const int roll = pick(0, 999);
    if (roll < 250)
        return mouse(Action::Kind::Release, down[pick(0, int(down.size()) - 1)], heldPoint());
    if (roll < 310 && !up.empty())
        return mouse(Action::Kind::Press, up[pick(0, int(up.size()) - 1)], heldPoint());
    return mouse(Action::Kind::Move, Qt::NoButton, heldPoint());
}

Action ActionGenerator::idle(const std::function<bool(Target)>& mayChange)
{
    // Per mille: presses on the sliders and elsewhere, a double click, a bare move, the list, the
    // sliders' keys and wheel, loads, saves, undo, redo, glyph operations by key and by menu, and
    // presses on the matrix for the rest. A slider that may not change now gives way to the other,
    // and where neither may, to a press on the matrix.
    int roll = pick(0, 999);
    Target slider = chance(500) ? Target::WidthSlider : Target::HeightSlider;
    if (!mayChange(slider))
        slider = slider == Target::WidthSlider ? Target::HeightSlider : Target::WidthSlider;
    // These are the ranges that end in a slider: 0 to 39 for presses, 380 to 549 for keys and
    // wheel. If neither slider may change, the roll becomes 999 and falls through to the press on
    // the matrix.
    const bool onSlider = roll < 40 || (roll >= 380 && roll < 550);
    if (onSlider && !mayChange(slider))
        roll = 999;
    if (roll < 40)
        return mouse(Action::Kind::Press, chance(800) ? Qt::LeftButton : anyButton(), pressPoint(slider));
    if (roll < 60)
        return mouse(Action::Kind::Press, anyButton(), pressPoint(Target::Inert));
    if (roll < 90)
        return mouse(Action::Kind::DoubleClick, anyButton(), pressPoint(Target::Matrix));
    if (roll < 190)
        return mouse(Action::Kind::Move, Qt::NoButton,
                     chance(500) ? pointIn(geometry_.matrix) : pointIn(geometry_.reach));
    if (roll >= 550 && roll < 558)
        return load();
    if (roll >= 558 && roll < 562)
        return save();
    if (roll >= 562 && roll < 592) {
        Action action;
        const bool undo = roll < 582;
        action.kind = undo ? Action::Kind::Undo : Action::Kind::Redo;
        // Redo has two shortcuts, Ctrl+Shift+Z and Ctrl+Y, taken about equally often. For an undo
        // the chance is not drawn at all.
        action.key = undo || chance(500) ? Qt::Key_Z : Qt::Key_Y;
        action.modifiers = Qt::ControlModifier | (!undo && action.key == Qt::Key_Z ? Qt::ShiftModifier : Qt::NoModifier);
        return action;
    }
    if (roll >= 592 && roll < 607)
        return glyphKey();
    if (roll >= 607 && roll < 615)
        return glyphMenu();
    // Stands after the narrower ranges up to 614, which would be swallowed here if it came first.
    // What is left below is 190 to 549.
    if (roll >= 562)
        return mouse(Action::Kind::Press, anyButton(), pressPoint(Target::Matrix));

    Action action;
    if (roll < 260) {
        action.kind = Action::Kind::ListClick;
        action.at = pointIn(geometry_.listViewport);
    } else if (roll < 360) {
        action.kind = Action::Kind::ListKey;
        // Up and Down stand three times each, so six keys in ten move by a single row and jumps
        // are rarer.
        const int keys[] = {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                            Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        action.key = keys[pick(0, 9)];
    } else if (roll < 380) {
        action.kind = Action::Kind::ListWheel;
        action.wheel = QPoint(0, (chance(500) ? 120 : -120) * pick(1, 2));
    } else if (roll < 480) {
        action.kind = Action::Kind::SliderKey;
        action.target = slider;
        action.at = pressPoint(slider);
        const int keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up,   Qt::Key_Down,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        action.key = keys[pick(0, 7)];
    } else {
        action.kind = Action::Kind::SliderWheel;
        action.target = slider;
        // Whole notches and the parts of one that a fine wheel or a touchpad sends.
        const int steps[] = {120, 120, 240, 360, 30, 60, 90};
        const int delta = steps[pick(0, 6)] * (chance(500) ? 1 : -1);
        // About 15 turns in 100 go sideways, with the delta in x, and one in ten is marked as
        // inverted.
        action.wheel = chance(150) ? QPoint(delta, 0) : QPoint(0, delta);
        action.inverted = chance(100);
    }
    return action;
}

Action ActionGenerator::glyphKey()
{
    struct Key {
        GlyphOperation operation;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{GlyphOperation::Copy, Qt::Key_C, Qt::ControlModifier},
                        {GlyphOperation::Paste, Qt::Key_V, Qt::ControlModifier},
                        {GlyphOperation::Clear, Qt::Key_Delete, Qt::NoModifier},
                        {GlyphOperation::Invert, Qt::Key_I, Qt::ControlModifier},
                        {GlyphOperation::ShiftUp, Qt::Key_Up, Qt::AltModifier},
                        {GlyphOperation::ShiftDown, Qt::Key_Down, Qt::AltModifier},
                        {GlyphOperation::ShiftLeft, Qt::Key_Left, Qt::AltModifier},
                        {GlyphOperation::ShiftRight, Qt::Key_Right, Qt::AltModifier}};
    const Key& key = keys[pick(0, 7)];
    Action action;
    action.kind = Action::Kind::GlyphKey;
    action.operation = key.operation;
    action.key = key.key;
    action.modifiers = key.modifiers;
    return action;
}

Action ActionGenerator::glyphMenu()
{
    Action action;
    action.kind = Action::Kind::GlyphMenu;
    // Inert stands for the list here, as the list is not among the targets; describe() reads it
    // the same way.
    action.target = chance(500) ? Target::Matrix : Target::Inert;
    action.at = action.target == Target::Matrix ? pressPoint(Target::Matrix) : pointIn(geometry_.listViewport);
    action.dismissed = chance(100);
    // Drawn for a dismissed menu as well. The cast needs the operations to be numbered from 0
    // without gaps.
    action.operation = GlyphOperation(pick(0, GlyphOperationCount - 1));
    return action;
}

// Of 100 saves about 10 are cancelled, 5 go to a folder that is not there and 85 to a slot. A slot
// is remembered once however often it is saved, so later loads choose evenly among the slots.
void ActionGenerator::saveTarget(Action::File& file, QString& name, bool remember)
{
    const int slot = pick(0, SaveSlots - 1);
    name = QStringLiteral("S%1.DAT").arg(slot);
    const int roll = pick(0, 99);
    if (roll < 10) {
        file = Action::File::Cancelled;
    } else if (roll < 15) {
        file = Action::File::Unwritable;
        name = QStringLiteral("NO-SUCH-FOLDER/S.DAT");
    } else {
        file = Action::File::Saved;
        if (remember && std::find(savedSlots_.begin(), savedSlots_.end(), slot) == savedSlots_.end())
            savedSlots_.push_back(slot);
    }
}

Action ActionGenerator::load()
{
    Action action;
    action.kind = Action::Kind::Load;
    action.byKey = chance(300);
    const int answer = pick(0, 99);
    action.answer = answer < 35   ? Action::Answer::Save
                    : answer < 80 ? Action::Answer::Discard
                    : answer < 92 ? Action::Answer::Cancel
                                  : Action::Answer::Escape;
    // Whether the question comes is the editor's business, so a save from it is not remembered here.
    saveTarget(action.saveFile, action.saveName, false);
    // Up to 64 the load takes a good font, from 65 to 92 a file or path with something wrong, and
    // from 93 it is cancelled. While no slot has been saved, 55 to 64 give a new font like the
    // rolls below them.
    const int roll = pick(0, 99);
    // Some good loads take a file saved earlier, once there is one.
    if (roll >= 55 && roll < 65 && !savedSlots_.empty()) {
        action.file = Action::File::Saved;
        action.name = QStringLiteral("S%1.DAT").arg(savedSlots_[pick(0, int(savedSlots_.size()) - 1)]);
    } else if (roll < 65) {
        action.file = Action::File::Font;
        action.name = QStringLiteral("F%1.DAT").arg(pick(0, FontSlots - 1));
        // The font is kept beside its bytes, so its contents are known without reading the file.
        // The damaged files below carry bytes alone.
        action.font = randomFont();
        action.bytes = fontFileBytes(*action.font);
    } else if (roll < 75) {
        action.file = Action::File::Truncated;
        action.name = QStringLiteral("CUT.DAT");
        const ShadowFont font = randomFont();
        action.bytes = fontFileBytes(font);
        // The cut leaves at most one byte less than 95 + 188 * height, so the trailer is always
        // gone and more with it. At height 12 that sum is 2351, and 0 to 2350 bytes remain.
        action.bytes.resize(std::size_t(pick(0, 95 + 188 * font.FontHeight - 1)));
    } else if (roll < 83) {
        action.file = Action::File::TooTall;
        action.name = QStringLiteral("TALL.DAT");
        // Half of these take 17, the first height above the limit, where a comparison that is off
        // by one would show.
        const int height = chance(500) ? 17 : pick(17, 255);
        action.bytes.push_back(std::uint8_t(height));
        // With the height byte the file has at least 95 + 188 * height bytes, 3291 at height 17,
        // so it is not short as well as too tall. The size is drawn once, in the loop's first
        // clause.
        for (int k = 0, size = 94 + 188 * height + pick(0, 20); k < size; ++k)
            action.bytes.push_back(std::uint8_t(pick(0, 255)));
    } else if (roll < 85) {
        action.file = Action::File::TooLarge;
        action.name = QStringLiteral("HUGE.DAT");
        // At least one byte over the limit, while the height byte below stays within 0 to 16, so
        // that the size is what is wrong.
        action.bytes.assign(LargestFile + 1 + std::size_t(pick(0, 1000)), 0);
        action.bytes[0] = std::uint8_t(pick(0, 16));
    } else if (roll < 89) {
        action.file = Action::File::Folder;
        action.name = QStringLiteral("FOLDER.DAT");
    } else if (roll < 93) {
        action.file = Action::File::Missing;
        action.name = QStringLiteral("MISSING.DAT");
    } else {
        action.file = Action::File::Cancelled;
    }
    return action;
}

Action ActionGenerator::save()
{
    Action action;
    action.kind = Action::Kind::Save;
    action.byKey = chance(300);
    // The slot is noted when the action is made, so later loads can choose it only after this save
    // has been handed out.
    saveTarget(action.file, action.name, true);
    return action;
}

ShadowFont ActionGenerator::randomFont()
{
    ShadowFont font;
    const int heightRoll = pick(0, 9);
    // Heights 0, 16 and 1 get a tenth of the rolls each, besides their share of the even draw, so
    // the extremes turn up often.
    font.FontHeight = std::uint8_t(heightRoll == 0 ? 0 : heightRoll == 1 ? 16 : heightRoll == 2 ? 1 : pick(0, 16));
    for (int i = 0; i < GlyphCount; ++i) {
        GlyphRecord& glyph = font.FontTable[i];
        glyph.Code = std::uint16_t(FirstCode + i);
        const int widthRoll = pick(0, 99);
        // Most widths fit the 16 columns of a row; the rest are 0 or from 17 to 255, which a width
        // byte can hold though a row has no such columns.
        glyph.Width = std::uint8_t(widthRoll < 70 ? pick(1, 16) : widthRoll < 85 ? 0 : pick(17, 255));
        for (int row = 0; row < font.FontHeight; ++row) {
            // One row in ten is empty, one is full, three have a single pixel and half are random
            // bits. Rows from the font's height on are left as they were.
            const int style = pick(0, 9);
            glyph.Rows[row] = style == 0   ? 0u
                              : style == 1 ? 0xFFFFu
                              : style < 5  ? 1u << pick(0, 15)
                                           : unsigned(pick(0, 0xFFFF));
        }
    }
    const int trailerRoll = pick(0, 9);
    // Two rolls in ten are kept for 8193 and its neighbours from 8190 to 8196, which an even draw
    // up to 20000 would seldom reach. Four in ten leave the trailer empty.
    const int trailer = trailerRoll < 4   ? 0
                        : trailerRoll < 7 ? pick(1, 64)
                        : trailerRoll == 7 ? 8193
                        : trailerRoll == 8 ? pick(8190, 8196)
                                           : pick(8197, 20000);
    for (int k = 0; k < trailer; ++k)
        font.TrailerBuffer.push_back(std::uint8_t(pick(0, 255)));
    return font;
}
