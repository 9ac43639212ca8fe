#include "GlyphOperationActions.h"

#include "FontEditor.h"
#include "EditorSettings.h"
#include "Texts.h"
#include "WindowAction.h"
#include "GlyphOperations.h"

#include <QAction>
#include <QActionGroup>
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

} // namespace

GlyphOperationActions::GlyphOperationActions(FontEditor& editor, EditorSettings& settings, QWidget* window, Targets targets,
                                             Which which)
    : QObject(window), Editor_(editor), Settings_(settings), Window_(window), Targets_(std::move(targets))
{
    if (which == Which::All) {
        const auto bind = [this](QAction* a, bool (FontDocument::*operation)(int)) {
            connect(a, &QAction::triggered, this, [this, a, operation] {
                run(a->text(), [operation](FontDocument& font, int glyph) { return (font.*operation)(glyph); });
            });
            Older_.push_back(a);
        };
        bind(action(Texts::ClearGlyph, {QKeySequence(Qt::Key_Delete)}), &FontDocument::clearGlyph);
        bind(action(Texts::InvertGlyph, {QKeySequence(Qt::CTRL | Qt::Key_I)}), &FontDocument::invertGlyph);
        const auto shift = [this](const QString& text, Qt::Key key, ShiftDirection direction) {
            QAction* a = action(text, {QKeySequence(Qt::ALT | key)});
            connect(a, &QAction::triggered, this, [this, a, direction] {
                run(a->text(), [direction](FontDocument& font, int glyph) { return font.shiftGlyph(glyph, direction); });
            });
            Older_.push_back(a);
        };
        shift(Texts::ShiftGlyphUp, Qt::Key_Up, ShiftDirection::Up);
        shift(Texts::ShiftGlyphDown, Qt::Key_Down, ShiftDirection::Down);
        shift(Texts::ShiftGlyphLeft, Qt::Key_Left, ShiftDirection::Left);
        shift(Texts::ShiftGlyphRight, Qt::Key_Right, ShiftDirection::Right);
        bind(action(Texts::FlipGlyphHorizontally, {}), &FontDocument::flipGlyphHorizontally);
        bind(action(Texts::FlipGlyphVertically, {}), &FontDocument::flipGlyphVertically);
    }

    AutoWidth_ = action(Texts::AutoWidthGlyph, {});
    connect(AutoWidth_, &QAction::triggered, this, [this] { autoWidth(rememberedGap()); });
    GapMenu_ = new QMenu(Texts::AutoWidthGapMenu, window);
    Gaps_ = new QActionGroup(this);
    for (int gap = 0; gap <= MaxAutoWidthGap; ++gap) {
        QAction* choice = GapMenu_->addAction(Texts::AutoWidthGap.arg(gap));
        choice->setCheckable(true);
        Gaps_->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, gap] {
            Settings_.setNumber(GapKey, gap);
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
    return Settings_.number(GapKey, DefaultAutoWidthGap, 0, MaxAutoWidthGap);
}

QAction* GlyphOperationActions::action(const QString& text, const QList<QKeySequence>& keys)
{
    return windowAction(Window_, text, keys);
}

void GlyphOperationActions::addTo(QMenu* menu) const
{
    if (!Older_.empty()) {
        menu->addActions({Older_[0], Older_[1]});
        menu->addSeparator();
        menu->addActions({Older_[2], Older_[3], Older_[4], Older_[5]});
        menu->addSeparator();
        menu->addActions({Older_[6], Older_[7]});
        menu->addSeparator();
    }
    menu->addAction(AutoWidth_);
    menu->addMenu(GapMenu_);
    menu->addActions({Width_, Bold_});
}

void GlyphOperationActions::run(const QString& stepName, const std::function<bool(FontDocument&, int)>& operation)
{
    const std::vector<int> glyphs = Targets_();
    if (!glyphs.empty())
        Editor_.editGlyphs(stepNameOf(stepName), glyphs, operation);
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
        emit logLine(Texts::BoldRefused.arg(Texts::glyphLine(FirstCode + glyph)));
}
