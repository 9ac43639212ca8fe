/*
 * Creates the window's actions with their texts and shortcuts and connects each to what it runs.
 * Undo and redo go straight to the model, and the file, clipboard, preview, import and map actions
 * go to handlers of this window. Clearing, inverting, flipping and shifting go through
 * editCurrentGlyph, which does nothing while there is no current glyph.
 */
#include "TForm1.h"

#include "Texts.h"
#include "WindowAction.h"

#include <QAction>
#include <QKeySequence>

void TForm1::createActions()
{
    // keyBindings returns the platform's whole list of keys for a standard command, which may hold
    // more than one.
    UndoAction = windowAction(this, Texts::UndoAction, QKeySequence::keyBindings(QKeySequence::Undo));
    RedoAction = windowAction(this, Texts::RedoAction, redoKeys());
    connect(UndoAction, &QAction::triggered, &Editor, &FontEditor::undo);
    connect(RedoAction, &QAction::triggered, &Editor, &FontEditor::redo);

    OpenAction = windowAction(this, Texts::LoadButton, QKeySequence::keyBindings(QKeySequence::Open));
    SaveAction = windowAction(this, Texts::SaveButton, QKeySequence::keyBindings(QKeySequence::Save));
    connect(OpenAction, &QAction::triggered, this, &TForm1::Button1Click);
    connect(SaveAction, &QAction::triggered, this, &TForm1::Button2Click);

    CopyAction = windowAction(this, Texts::CopyGlyph, QKeySequence::keyBindings(QKeySequence::Copy));
    PasteAction = windowAction(this, Texts::PasteGlyph, QKeySequence::keyBindings(QKeySequence::Paste));
    ClearAction = windowAction(this, Texts::ClearGlyph, {QKeySequence(Qt::Key_Delete)});
    InvertAction = windowAction(this, Texts::InvertGlyph, {QKeySequence(Qt::CTRL | Qt::Key_I)});
    ShiftUpAction = windowAction(this, Texts::ShiftGlyphUp, {QKeySequence(Qt::ALT | Qt::Key_Up)});
    ShiftDownAction = windowAction(this, Texts::ShiftGlyphDown, {QKeySequence(Qt::ALT | Qt::Key_Down)});
    ShiftLeftAction = windowAction(this, Texts::ShiftGlyphLeft, {QKeySequence(Qt::ALT | Qt::Key_Left)});
    ShiftRightAction = windowAction(this, Texts::ShiftGlyphRight, {QKeySequence(Qt::ALT | Qt::Key_Right)});
    // The empty list leaves the flips without a shortcut.
    FlipHorizontallyAction = windowAction(this, Texts::FlipGlyphHorizontally, {});
    FlipVerticallyAction = windowAction(this, Texts::FlipGlyphVertically, {});
    TextPreviewAction = windowAction(this, Texts::PreviewTitle, {QKeySequence(Qt::Key_F2)});
    connect(TextPreviewAction, &QAction::triggered, this, &TForm1::openTextPreview);
    ImportAction = windowAction(this, Texts::ImportAction, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)});
    connect(ImportAction, &QAction::triggered, this, &TForm1::importFromFont);
    CharacterMapAction = windowAction(this, Texts::CharacterMapAction, {QKeySequence(Qt::CTRL | Qt::Key_M)});
    connect(CharacterMapAction, &QAction::triggered, this, &TForm1::chooseCharacterMap);

    connect(CopyAction, &QAction::triggered, this, &TForm1::copyGlyph);
    connect(PasteAction, &QAction::triggered, this, &TForm1::pasteGlyph);
    // Each operation's step is named as its menu entry.
    const auto bind = [this](QAction* action, bool (FontDocument::*operation)(int)) {
        // The action and the operation are captured by value, because the parameters of bind are
        // gone by the time the action is triggered.
        connect(action, &QAction::triggered, this, [this, action, operation] {
            // The text is read at the trigger, so the step bears the name that the entry has at
            // that moment.
            editCurrentGlyph(action->text(), [operation](FontDocument& font, int glyph) { return (font.*operation)(glyph); });
        });
    };
    bind(ClearAction, &FontDocument::clearGlyph);
    bind(InvertAction, &FontDocument::invertGlyph);
    bind(FlipHorizontallyAction, &FontDocument::flipGlyphHorizontally);
    bind(FlipVerticallyAction, &FontDocument::flipGlyphVertically);
    // shiftGlyph also needs a direction and so does not fit the pointer that bind takes. Alt+Left,
    // for example, ends in shiftGlyph(glyph, ShiftDirection::Left) on the current glyph.
    const auto bindShift = [this](QAction* action, ShiftDirection direction) {
        connect(action, &QAction::triggered, this, [this, action, direction] {
            editCurrentGlyph(action->text(),
                             [direction](FontDocument& font, int glyph) { return font.shiftGlyph(glyph, direction); });
        });
    };
    bindShift(ShiftUpAction, ShiftDirection::Up);
    bindShift(ShiftDownAction, ShiftDirection::Down);
    bindShift(ShiftLeftAction, ShiftDirection::Left);
    bindShift(ShiftRightAction, ShiftDirection::Right);
}
