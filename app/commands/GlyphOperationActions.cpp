/*
 * Builds a window's glyph actions and turns their triggers into edits of the glyphs that the
 * window names at that moment. Apart from copy and paste, which work with the system clipboard,
 * the triggers end in run(), which hands the editor a step name, the glyph indices and a function
 * to call for a glyph. An operation that needs a number gets it first, from the settings, a dialog
 * or the widest target. Targets_ is wrapped to give no glyphs while no font is loaded, so a
 * non-empty list is also the sign that the font may be read.
 */
#include "GlyphOperationActions.h"

#include "EditorSettings.h"
#include "FontEditor.h"
#include "GlyphClipboard.h"
#include "GlyphOperations.h"
#include "Texts.h"
#include "WindowAction.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

const QString GapKey = QStringLiteral("overview/autoWidthGap");
const QString AlignColumnKey = QStringLiteral("overview/alignLeftColumn");

// The step takes the menu entry's name, without the dots of an entry that asks first.
QString stepNameOf(const QString& menuText)
{
    // The ellipsis is the single character U+2026, so chopping one character removes it whole:
    // "Width…" becomes "Width". An entry that ends in three full stops would keep them.
    QString name = menuText;
    if (name.endsWith(QChar(0x2026)))
        name.chop(1);
    return name;
}

// Wraps the window's target function so that it is not called at all without a font. The font is
// looked for on each call, not once here, because it can be loaded after the actions are made. The
// editor is held by reference and has to outlive the returned function.
GlyphOperationActions::Targets loadedOnly(const FontEditor& editor, GlyphOperationActions::Targets targets)
{
    return [&editor, targets = std::move(targets)]() -> std::vector<int> {
        if (!editor.hasFont())
            return {};
        return targets();
    };
}

} // namespace

GlyphOperationActions::GlyphOperationActions(FontEditor& editor, QWidget* window, Targets targets, Clipboard clipboard)
    : QObject(window), Editor_(editor), Window_(window), Targets_(loadedOnly(editor, std::move(targets)))
{
    // With Clipboard::None both pointers stay null, and copyAction() and pasteAction() then return
    // null. The window is left free to use the copy and paste keys for actions of its own.
    if (clipboard == Clipboard::Glyphs) {
        Copy_ = action(Texts::CopyGlyph, QKeySequence::keyBindings(QKeySequence::Copy));
        Paste_ = action(Texts::PasteGlyph, QKeySequence::keyBindings(QKeySequence::Paste));
        connect(Copy_, &QAction::triggered, this, &GlyphOperationActions::copy);
        connect(Paste_, &QAction::triggered, this, &GlyphOperationActions::paste);
    }
    // Turns a FontDocument member function that takes only a glyph index into an Operation, so
    // that it fits operationAction() just as the shifts do.
    const auto member = [](bool (FontDocument::*operation)(int)) -> Operation {
        return [operation](FontDocument& font, int glyph) { return (font.*operation)(glyph); };
    };
    const auto shift = [](ShiftDirection direction) -> Operation {
        return [direction](FontDocument& font, int glyph) { return font.shiftGlyph(glyph, direction); };
    };
    // The order of these eight calls matters: each appends to Operations_, and addTo() picks the
    // entries by index. Clear is 0 and invert 1, the shifts are 2 to 5 and the flips 6 and 7. An
    // operation added in between moves the later ones into the wrong menu groups.
    Clear_ = operationAction(Texts::ClearGlyph, {QKeySequence(Qt::Key_Delete)}, member(&FontDocument::clearGlyph));
    operationAction(Texts::InvertGlyph, {QKeySequence(Qt::CTRL | Qt::Key_I)}, member(&FontDocument::invertGlyph));
    operationAction(Texts::ShiftGlyphUp, {QKeySequence(Qt::ALT | Qt::Key_Up)}, shift(ShiftDirection::Up));
    operationAction(Texts::ShiftGlyphDown, {QKeySequence(Qt::ALT | Qt::Key_Down)}, shift(ShiftDirection::Down));
    operationAction(Texts::ShiftGlyphLeft, {QKeySequence(Qt::ALT | Qt::Key_Left)}, shift(ShiftDirection::Left));
    operationAction(Texts::ShiftGlyphRight, {QKeySequence(Qt::ALT | Qt::Key_Right)}, shift(ShiftDirection::Right));
    operationAction(Texts::FlipGlyphHorizontally, {}, member(&FontDocument::flipGlyphHorizontally));
    operationAction(Texts::FlipGlyphVertically, {}, member(&FontDocument::flipGlyphVertically));

    AutoWidth_ = action(Texts::AutoWidthGlyph, {});
    // The gap is read when the action is triggered, so the plain entry follows the last choice
    // made in the gap menu.
    connect(AutoWidth_, &QAction::triggered, this, [this] { autoWidth(rememberedGap()); });
    GapMenu_ = rememberedChoices(Texts::AutoWidthGapMenu, Texts::AutoWidthGap, MaxAutoWidthGap, GapKey,
                                 [this] { return rememberedGap(); }, [this](int gap) { autoWidth(gap); });
    Width_ = action(Texts::SetGlyphWidth, {});
    connect(Width_, &QAction::triggered, this, &GlyphOperationActions::askWidth);
    Bold_ = action(Texts::BoldGlyph, {QKeySequence(Qt::CTRL | Qt::Key_B)});
    connect(Bold_, &QAction::triggered, this, &GlyphOperationActions::bold);
    AlignLeft_ = action(Texts::AlignLeftGlyph, {});
    connect(AlignLeft_, &QAction::triggered, this, [this] { alignLeft(rememberedAlignColumn()); });
    AlignMenu_ = rememberedChoices(Texts::AlignLeftMenu, Texts::AlignLeftColumn, MaxAlignLeftColumn, AlignColumnKey,
                                   [this] { return rememberedAlignColumn(); }, [this](int column) { alignLeft(column); });
    Monospace_ = action(Texts::MonospaceGlyphs, {});
    connect(Monospace_, &QAction::triggered, this, &GlyphOperationActions::monospace);
}

int GlyphOperationActions::rememberedGap() const
{
    // The result also serves as an index into the gap menu's choices, so the limits given here
    // have to match that menu's range of 0 to MaxAutoWidthGap.
    return Editor_.settings().number(GapKey, DefaultAutoWidthGap, 0, MaxAutoWidthGap);
}

int GlyphOperationActions::rememberedAlignColumn() const
{
    // The same holds for the column: its limits have to match the entries of the align menu.
    return Editor_.settings().number(AlignColumnKey, DefaultAlignLeftColumn, 0, MaxAlignLeftColumn);
}

// Builds one checkable entry for each value and stores a choice before applying it. Values start
// at 0 and go up by one, so a value is also its entry's position in the group: last = 3 gives four
// entries, and a remembered 2 ticks the third. The remembered value therefore has to lie between 0
// and last.
QMenu* GlyphOperationActions::rememberedChoices(const QString& title, const QString& entry, int last, const QString& key,
                                                const std::function<int()>& remembered,
                                                const std::function<void(int)>& apply)
{
    auto* menu = new QMenu(title, Window_);
    // A QActionGroup is exclusive by default, so ticking one choice unticks the one before it.
    auto* choices = new QActionGroup(menu);
    for (int value = 0; value <= last; ++value) {
        QAction* choice = menu->addAction(entry.arg(value));
        choice->setCheckable(true);
        choices->addAction(choice);
        // The signal is triggered, not toggled: ticking the remembered choice as the menu opens
        // must not apply it to the glyphs. The key and the apply function are captured by value,
        // since the parameters are gone by the time an entry is chosen.
        connect(choice, &QAction::triggered, this, [this, key, value, apply] {
            Editor_.settings().setNumber(key, value);
            apply(value);
        });
    }
    // The tick shows the choice remembered, which another window may have made meanwhile.
    connect(menu, &QMenu::aboutToShow, this, [choices, remembered] { choices->actions().at(remembered())->setChecked(true); });
    return menu;
}

QAction* GlyphOperationActions::action(const QString& text, const QList<QKeySequence>& keys)
{
    return windowAction(Window_, text, keys);
}

QAction* GlyphOperationActions::operationAction(const QString& text, const QList<QKeySequence>& keys, Operation operation)
{
    QAction* a = action(text, keys);
    // The step name is read from the action when it is triggered, so history and menu show the
    // same text.
    connect(a, &QAction::triggered, this, [this, a, operation = std::move(operation)] { run(a->text(), operation); });
    Operations_.push_back(a);
    return a;
}

// Entries are shared with the window, not made anew, so the same action can sit in several menus
// and keep its shortcut. Asking for the clipboard entries has no effect when the object was made
// without them.
void GlyphOperationActions::addTo(QMenu* menu, Clipboard clipboard) const
{
    if (Copy_ && clipboard == Clipboard::Glyphs) {
        menu->addActions({Copy_, Paste_});
        menu->addSeparator();
    }
    menu->addActions({Operations_[0], Operations_[1]});
    menu->addSeparator();
    menu->addActions({Operations_[2], Operations_[3], Operations_[4], Operations_[5]});
    menu->addSeparator();
    menu->addActions({Operations_[6], Operations_[7]});
    menu->addSeparator();
    menu->addAction(AutoWidth_);
    menu->addMenu(GapMenu_);
    menu->addActions({Width_, Bold_});
    menu->addSeparator();
    menu->addAction(AlignLeft_);
    menu->addMenu(AlignMenu_);
    menu->addAction(Monospace_);
}

// Asks for the targets anew on each call and makes no step when there are none. The operation's
// bool result goes back to the editor for each glyph.
void GlyphOperationActions::run(const QString& stepName, const Operation& operation)
{
    const std::vector<int> glyphs = Targets_();
    if (!glyphs.empty())
        Editor_.editGlyphs(stepNameOf(stepName), glyphs, operation);
}

void GlyphOperationActions::copy()
{
    const std::vector<int> glyphs = Targets_();
    // An empty list also stands for no font, so this check has to come before Editor_.font() is
    // used.
    if (glyphs.empty())
        return;
    // All of them go onto the clipboard itself: whatever replaces them there, here or in another
    // program, ends this copy, however late the clipboard tells of it.
    QGuiApplication::clipboard()->setMimeData(glyphsMimeData(glyphsOf(Editor_.font(), glyphs), Editor_.font().FontHeight()));
}

void GlyphOperationActions::paste()
{
    Editor_.pasteGlyphs(Targets_(), QGuiApplication::clipboard()->mimeData());
}

// The step is named after the plain action even when the gap came from the menu, so both ways look
// alike in the history.
void GlyphOperationActions::autoWidth(int gap)
{
    run(AutoWidth_->text(), [gap](FontDocument& font, int glyph) {
        return font.setGlyph(glyph, autoWidthGlyph(font.glyph(glyph), gap));
    });
}

// Offers the width of the first target and gives the entered one to all of them: with targets 6
// and 9 wide the dialog starts at 6, and entering 7 remakes both with 7. Cancelling changes
// nothing.
void GlyphOperationActions::askWidth()
{
    const std::vector<int> glyphs = Targets_();
    if (glyphs.empty())
        return;
    bool ok = false;
    const int width = QInputDialog::getInt(Window_, stepNameOf(Width_->text()), Texts::WidthDialogLabel,
                                           Editor_.font().glyph(glyphs.front()).Width, 0, MaxGlyphWidth, 1, &ok);
    if (!ok)
        return;
    run(Width_->text(), [width](FontDocument& font, int glyph) {
        return font.setGlyph(glyph, glyphWithWidth(font.glyph(glyph), width));
    });
}

// Collects the glyphs that could not be remade and reports them once the step is done. The lambda
// holds references to locals, so this relies on the editor calling the operation before run()
// returns, not later.
void GlyphOperationActions::runRefusing(const QString& stepName, const Remade& remade, const QString& refusal)
{
    std::vector<int> refused;
    run(stepName, [&remade, &refused](FontDocument& font, int glyph) {
        const Result<GlyphRecord> made = remade(font.glyph(glyph));
        if (!made) {
            refused.push_back(glyph);
            return false;
        }
        return font.setGlyph(glyph, *made);
    });
    // Targets are indices counted from 0, while the message names a character code: index 0 is
    // FirstCode and index 5 is FirstCode + 5.
    for (const int glyph : refused)
        Editor_.report(refusal.arg(Texts::glyphLine(FirstCode + glyph)));
}

void GlyphOperationActions::bold()
{
    runRefusing(Bold_->text(), boldGlyph, Texts::BoldRefused);
}

void GlyphOperationActions::alignLeft(int column)
{
    // Alignment takes the gap remembered for the automatic width as well as its own column. It is
    // read once, so all glyphs of the step get the same one.
    const int gap = rememberedGap();
    runRefusing(AlignLeft_->text(), [column, gap](const GlyphRecord& glyph) { return alignedLeftGlyph(glyph, column, gap); },
                Texts::AlignLeftRefused);
}

void GlyphOperationActions::monospace()
{
    const std::vector<int> glyphs = Targets_();
    if (glyphs.empty())
        return;
    // The widest glyph is measured before any is changed, so one width holds for the whole step:
    // widths of 5, 8 and 6 all become 8. Only the targets count, not the rest of the font.
    const int widest = widestWidth(glyphsOf(Editor_.font(), glyphs));
    run(Monospace_->text(), [widest](FontDocument& font, int glyph) {
        return font.setGlyph(glyph, glyphWithWidth(font.glyph(glyph), widest));
    });
}
