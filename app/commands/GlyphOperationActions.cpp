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

// The step takes the menu entry's name, without the dots of an entry that asks first.
QString stepNameOf(const QString& menuText)
{
    QString name = menuText;
    if (name.endsWith(QChar(0x2026)))
        name.chop(1);
    return name;
}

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
    if (clipboard == Clipboard::Glyphs) {
        Copy_ = action(Texts::CopyGlyph, QKeySequence::keyBindings(QKeySequence::Copy));
        Paste_ = action(Texts::PasteGlyph, QKeySequence::keyBindings(QKeySequence::Paste));
        connect(Copy_, &QAction::triggered, this, &GlyphOperationActions::copy);
        connect(Paste_, &QAction::triggered, this, &GlyphOperationActions::paste);
    }
    const auto member = [](bool (FontDocument::*operation)(int)) -> Operation {
        return [operation](FontDocument& font, int glyph) { return (font.*operation)(glyph); };
    };
    const auto shift = [](ShiftDirection direction) -> Operation {
        return [direction](FontDocument& font, int glyph) { return font.shiftGlyph(glyph, direction); };
    };
    Clear_ = operationAction(Texts::ClearGlyph, {QKeySequence(Qt::Key_Delete)}, member(&FontDocument::clearGlyph));
    operationAction(Texts::InvertGlyph, {QKeySequence(Qt::CTRL | Qt::Key_I)}, member(&FontDocument::invertGlyph));
    operationAction(Texts::ShiftGlyphUp, {QKeySequence(Qt::ALT | Qt::Key_Up)}, shift(ShiftDirection::Up));
    operationAction(Texts::ShiftGlyphDown, {QKeySequence(Qt::ALT | Qt::Key_Down)}, shift(ShiftDirection::Down));
    operationAction(Texts::ShiftGlyphLeft, {QKeySequence(Qt::ALT | Qt::Key_Left)}, shift(ShiftDirection::Left));
    operationAction(Texts::ShiftGlyphRight, {QKeySequence(Qt::ALT | Qt::Key_Right)}, shift(ShiftDirection::Right));
    operationAction(Texts::FlipGlyphHorizontally, {}, member(&FontDocument::flipGlyphHorizontally));
    operationAction(Texts::FlipGlyphVertically, {}, member(&FontDocument::flipGlyphVertically));

    AutoWidth_ = action(Texts::AutoWidthGlyph, {});
    connect(AutoWidth_, &QAction::triggered, this, [this] { autoWidth(rememberedGap()); });
    GapMenu_ = new QMenu(Texts::AutoWidthGapMenu, window);
    Gaps_ = new QActionGroup(this);
    for (int gap = 0; gap <= MaxAutoWidthGap; ++gap) {
        QAction* choice = GapMenu_->addAction(Texts::AutoWidthGap.arg(gap));
        choice->setCheckable(true);
        Gaps_->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, gap] {
            Editor_.settings().setNumber(GapKey, gap);
            autoWidth(gap);
        });
    }
    // The tick shows the gap remembered, which another window may have chosen meanwhile.
    connect(GapMenu_, &QMenu::aboutToShow, this, [this] { Gaps_->actions().at(rememberedGap())->setChecked(true); });
    Width_ = action(Texts::SetGlyphWidth, {});
    connect(Width_, &QAction::triggered, this, &GlyphOperationActions::askWidth);
    Bold_ = action(Texts::BoldGlyph, {QKeySequence(Qt::CTRL | Qt::Key_B)});
    connect(Bold_, &QAction::triggered, this, &GlyphOperationActions::bold);
}

int GlyphOperationActions::rememberedGap() const
{
    return Editor_.settings().number(GapKey, DefaultAutoWidthGap, 0, MaxAutoWidthGap);
}

QAction* GlyphOperationActions::action(const QString& text, const QList<QKeySequence>& keys)
{
    return windowAction(Window_, text, keys);
}

QAction* GlyphOperationActions::operationAction(const QString& text, const QList<QKeySequence>& keys, Operation operation)
{
    QAction* a = action(text, keys);
    connect(a, &QAction::triggered, this, [this, a, operation = std::move(operation)] { run(a->text(), operation); });
    Operations_.push_back(a);
    return a;
}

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
}

void GlyphOperationActions::run(const QString& stepName, const Operation& operation)
{
    const std::vector<int> glyphs = Targets_();
    if (!glyphs.empty())
        Editor_.editGlyphs(stepNameOf(stepName), glyphs, operation);
}

void GlyphOperationActions::copy()
{
    const std::vector<int> glyphs = Targets_();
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

void GlyphOperationActions::autoWidth(int gap)
{
    run(AutoWidth_->text(), [gap](FontDocument& font, int glyph) {
        return font.setGlyph(glyph, autoWidthGlyph(font.glyph(glyph), gap));
    });
}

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

void GlyphOperationActions::bold()
{
    std::vector<int> refused;
    run(Bold_->text(), [&refused](FontDocument& font, int glyph) {
        const Result<GlyphRecord> bold = boldGlyph(font.glyph(glyph));
        if (!bold) {
            refused.push_back(glyph);
            return false;
        }
        return font.setGlyph(glyph, *bold);
    });
    for (const int glyph : refused)
        Editor_.report(Texts::BoldRefused.arg(Texts::glyphLine(FirstCode + glyph)));
}
