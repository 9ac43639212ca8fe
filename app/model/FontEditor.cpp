#include "FontEditor.h"

#include "Texts.h"

#include <QDir>
#include <QUndoStack>

#include <memory>
#include <utility>

FontEditor::FontEditor(Clock clock, QObject* parent)
    : QObject(parent), History_(new QUndoStack(this)), Clock_(std::move(clock)), SavedGlyphs_(Font_.FontTable())
{
    // Until the first load the working folder is the one the program was started in.
    Font_.setFileName(QDir::toNativeSeparators(QDir::currentPath()).toStdString(), std::string());
    // Whatever moves the history other than a new step (the undo and redo actions, an undo view)
    // ends the slider run under way.
    connect(History_, &QUndoStack::indexChanged, this, [this] {
        if (!Pushing_)
            ++Run_;
    });
    connect(History_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

FontEditor::~FontEditor() = default;

bool FontEditor::isModified() const
{
    return !History_->isClean();
}

bool FontEditor::glyphModified(int glyph) const
{
    return !(Font_.glyph(glyph) == SavedGlyphs_[std::size_t(glyph)]);
}

void FontEditor::setCurrentGlyph(int glyph)
{
    if (glyph < -1 || glyph >= GlyphCount || glyph == CurrentGlyph_)
        return;
    CurrentGlyph_ = glyph;
    emit currentGlyphChanged(glyph);
}

void FontEditor::setCharacterMap(CharacterMap map, std::optional<std::string> file)
{
    Map_ = std::move(map);
    MapFile_ = std::move(file);
    emit characterMapChanged();
}

void FontEditor::beginStroke(bool lit)
{
    // A second button pressed during a stroke only changes what the stroke paints.
    if (!Stroke_)
        Stroke_ = FontState::of(Font_);
    StrokeValue_ = lit;
}

void FontEditor::paintPixel(int row, int col)
{
    if (CurrentGlyph_ < 0)
        return;
    const bool alone = !Stroke_;
    if (alone)
        Stroke_ = FontState::of(Font_);
    if (Font_.setPixel(CurrentGlyph_, row, col, StrokeValue_))
        emit glyphsChanged({CurrentGlyph_});
    if (alone)
        endStroke();
}

void FontEditor::endStroke()
{
    // The views saw each pixel as it was painted.
    if (const std::optional<FontState> before = std::exchange(Stroke_, std::nullopt))
        record(Texts::PaintingStep, *before, FontEdit::Merge::None, false);
}

void FontEditor::undo()
{
    endStroke();
    History_->undo();
}

void FontEditor::redo()
{
    endStroke();
    History_->redo();
}

void FontEditor::setWidth(int glyph, int width)
{
    if (glyph < 0 || glyph >= GlyphCount)
        return;
    const FontState before = FontState::of(Font_);
    if (Font_.setWidth(glyph, std::uint8_t(width)))
        record(Texts::WidthStep, before, FontEdit::Merge::Width, true);
}

void FontEditor::setHeight(int height)
{
    const FontState before = FontState::of(Font_);
    if (Font_.setHeight(std::uint8_t(height)))
        record(Texts::HeightStep, before, FontEdit::Merge::Height, true);
}

bool FontEditor::editGlyphs(const QString& stepName, const std::vector<int>& glyphs, const GlyphChange& operation)
{
    return edit(stepName, [&](FontDocument& font) {
        bool changed = false;
        for (const int glyph : glyphs)
            if (glyph >= 0 && glyph < GlyphCount)
                changed = operation(font, glyph) || changed;
        return changed;
    });
}

bool FontEditor::edit(const QString& stepName, const Change& change)
{
    // A step in the middle of a stroke would take the stroke's pixels with it and leave the stroke
    // to undo them again.
    endStroke();
    const FontState before = FontState::of(Font_);
    if (!change(Font_))
        return false;
    return record(stepName, before, FontEdit::Merge::None, true);
}

bool FontEditor::record(const QString& stepName, const FontState& before, FontEdit::Merge merge, bool tellViews)
{
    auto step = std::make_unique<FontEdit>(
        Font_, before, [this](const std::vector<int>& glyphs, bool height) { showStep(glyphs, height); }, merge, Run_,
        Clock_());
    if (!step->changesAnything())
        return false;
    step->setText(stepName);
    const std::vector<int> glyphs = step->changedGlyphs();
    const bool height = step->changesHeight();
    Pushing_ = true;
    History_->push(step.release());
    Pushing_ = false;
    if (tellViews) {
        if (!glyphs.empty())
            emit glyphsChanged(glyphs);
        if (height)
            emit heightChanged(Font_.FontHeight());
    }
    return true;
}

void FontEditor::showStep(const std::vector<int>& glyphs, bool height)
{
    if (!glyphs.empty()) {
        setCurrentGlyph(glyphs.front());
        emit glyphsChanged(glyphs);
    }
    if (height)
        emit heightChanged(Font_.FontHeight());
}

void FontEditor::loadFont(FontDocument font)
{
    Stroke_.reset();
    Font_ = std::move(font);
    SavedGlyphs_ = Font_.FontTable();
    History_->clear();
    CurrentGlyph_ = 0;
    emit fontReplaced();
    // Even when the first glyph was current already: its pixels are the new font's.
    emit currentGlyphChanged(CurrentGlyph_);
}

void FontEditor::markSaved()
{
    SavedGlyphs_ = Font_.FontTable();
    History_->setClean();
}
