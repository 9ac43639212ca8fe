#include "FontEditor.h"

#include "EditorSettings.h"
#include "GlyphClipboard.h"
#include "GlyphOperations.h"
#include "Texts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

#include <memory>
#include <utility>

namespace {

// "Отменить: Рисование" while there is a step to take back, the bare verb otherwise.
void showStepIn(QAction* action, const QString& verb, const QString& stepName)
{
    action->setText(stepName.isEmpty() ? verb : Texts::HistoryAction.arg(verb, stepName));
}

} // namespace

FontEditor::FontEditor(Clock clock, QObject* parent) : FontEditor(std::make_unique<EditorSettings>(), std::move(clock), parent) {}

FontEditor::FontEditor(std::unique_ptr<EditorSettings> settings, Clock clock, QObject* parent)
    : QObject(parent), Settings_(std::move(settings)), History_(new QUndoStack(this)), UndoAction_(new QAction(Texts::UndoAction, this)),
      RedoAction_(new QAction(Texts::RedoAction, this)), Clock_(std::move(clock)), SavedGlyphs_(Font_.FontTable())
{
    // Until the first load the working folder is the one the program was started in.
    Font_.setFileName(QDir::toNativeSeparators(QDir::currentPath()).toStdString(), std::string());
    // Whatever moves the history other than a new step ends the slider run under way.
    connect(History_, &QUndoStack::indexChanged, this, [this] {
        if (!Pushing_)
            ++Run_;
    });
    connect(History_, &QUndoStack::cleanChanged, this, [this] { emit modifiedChanged(isModified()); });

    UndoAction_->setEnabled(false);
    RedoAction_->setEnabled(false);
    connect(History_, &QUndoStack::indexChanged, this, &FontEditor::showHistoryInActions);
    connect(UndoAction_, &QAction::triggered, this, &FontEditor::undo);
    connect(RedoAction_, &QAction::triggered, this, &FontEditor::redo);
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

QString FontEditor::fontFile() const
{
    if (Font_.FontFileName().empty())
        return {};
    return QDir::toNativeSeparators(QDir(QString::fromStdString(Font_.WorkingDir()))
                                        .filePath(QString::fromStdString(Font_.FontFileName())));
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
    rememberMapOfFile();
    emit characterMapChanged();
}

void FontEditor::rememberMapOfFile() const
{
    const QString file = fontFile();
    if (file.isEmpty())
        return;
    Settings_->setCharacterMapOf(QFileInfo(file).canonicalFilePath(),
                                      MapFile_ ? QString::fromStdString(*MapFile_) : QString());
}

void FontEditor::showHistoryInActions()
{
    // A stroke under way is the step an undo takes first.
    UndoAction_->setEnabled(canUndo());
    showStepIn(UndoAction_, Texts::UndoAction, Stroke_ ? Texts::PaintingStep : History_->undoText());
    RedoAction_->setEnabled(canRedo());
    showStepIn(RedoAction_, Texts::RedoAction, History_->redoText());
}

void FontEditor::beginStroke(bool lit)
{
    // A second button pressed during a stroke only changes what the stroke paints.
    if (!Stroke_) {
        Stroke_ = FontState::of(Font_);
        showHistoryInActions();
    }
    StrokeValue_ = lit;
}

void FontEditor::paintPixel(int row, int col)
{
    if (CurrentGlyph_ < 0)
        return;
    const bool alone = !Stroke_;
    if (alone)
        beginStroke(StrokeValue_);
    if (Font_.setPixel(CurrentGlyph_, row, col, StrokeValue_))
        emit glyphsChanged({CurrentGlyph_});
    if (alone)
        endStroke();
}

void FontEditor::endStroke()
{
    // The views saw each pixel as it was painted.
    if (const std::optional<FontState> before = std::exchange(Stroke_, std::nullopt)) {
        record(Texts::PaintingStep, *before, FontEdit::Merge::None, false);
        showHistoryInActions();
    }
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

bool FontEditor::canUndo() const
{
    return Stroke_.has_value() || History_->canUndo();
}

bool FontEditor::canRedo() const
{
    return History_->canRedo();
}

int FontEditor::stepCount() const
{
    return History_->count();
}

QString FontEditor::stepName(int step) const
{
    return History_->text(step);
}

int FontEditor::doneSteps() const
{
    return History_->index();
}

void FontEditor::setWidth(int glyph, int width)
{
    if (glyph < 0 || glyph >= GlyphCount)
        return;
    endStroke();
    const FontState before = FontState::of(Font_);
    if (Font_.setWidth(glyph, std::uint8_t(width)))
        record(Texts::WidthStep, before, FontEdit::Merge::Width, true);
}

void FontEditor::setHeight(int height)
{
    endStroke();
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

bool FontEditor::changeGlyph(const QString& stepName, int glyph, const GlyphRecord& record)
{
    if (glyph < 0 || glyph >= GlyphCount)
        return false;
    return edit(stepName, [&](FontDocument& font) { return font.setGlyph(glyph, record); });
}

bool FontEditor::copyGlyph(int from, int to)
{
    if (from < 0 || from >= GlyphCount || to < 0 || to >= GlyphCount)
        return false;
    return edit(Texts::DragCopyStep, [&](FontDocument& font) { return font.copyGlyph(from, to); });
}

bool FontEditor::swapGlyphs(int first, int second)
{
    if (first < 0 || first >= GlyphCount || second < 0 || second >= GlyphCount)
        return false;
    return edit(Texts::DragSwapStep, [&](FontDocument& font) { return ::swapGlyphs(font, first, second); });
}

bool FontEditor::pasteGlyphs(const std::vector<int>& glyphs, const QMimeData* clipboard)
{
    if (glyphs.empty())
        return false;
    const std::vector<GlyphRecord> copied = glyphsFromMimeData(clipboard);
    if (copied.empty())
        return editGlyphs(Texts::PasteStep, glyphs,
                          [clipboard](FontDocument& font, int glyph) { return pasteMimeData(font, glyph, clipboard); });
    // The count is the font core's to judge; its refusal is told in the editor's own words.
    bool refused = false;
    const bool changed = edit(Texts::PasteStep, [&](FontDocument& font) {
        const Result<bool> pasted = ::pasteGlyphs(font, copied, glyphs);
        refused = !pasted;
        return pasted.value_or(false);
    });
    if (refused)
        report(Texts::PasteCountMismatch.arg(copied.size()).arg(glyphs.size()));
    return changed;
}

bool FontEditor::importFont(const FontDocument& imported, std::optional<std::pair<CharacterMap, std::string>> map)
{
    const bool changed = edit(Texts::ImportStep, [&imported](FontDocument& font) {
        bool changed = font.setHeight(imported.FontHeight());
        for (int i = 0; i < GlyphCount; ++i)
            changed = font.setGlyph(i, imported.glyph(i)) || changed;
        return changed;
    });
    // Before the first load there is no glyph to edit; the imported ones are to be seen and edited.
    if (CurrentGlyph_ < 0)
        setCurrentGlyph(0);
    // The letters were placed by that map: it is what the slots now stand for.
    if (map)
        setCharacterMap(std::move(map->first), std::move(map->second));
    return changed;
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

void FontEditor::replaceFont(FontDocument font)
{
    Stroke_.reset();
    Font_ = std::move(font);
    SavedGlyphs_ = Font_.FontTable();
    History_->clear();
    CurrentGlyph_ = 0;
}

void FontEditor::loadFont(FontDocument font)
{
    replaceFont(std::move(font));
    // After a restore the history had no clean state, and clearing it while empty keeps it so.
    History_->setClean();
    emit fontReplaced();
    emit fontFileChanged();
    // Even when the first glyph was current already: its pixels are the new font's.
    emit currentGlyphChanged(CurrentGlyph_);
}

void FontEditor::restoreFont(FontDocument font)
{
    replaceFont(std::move(font));
    // Its changes were never saved: no step of the history leads back to a clean state.
    History_->resetClean();
    emit fontReplaced();
    emit fontFileChanged();
    emit currentGlyphChanged(CurrentGlyph_);
}

void FontEditor::markSaved(const QString& file)
{
    const QFileInfo saved(file);
    const std::string folder = QDir::toNativeSeparators(saved.absolutePath()).toStdString();
    const std::string name = saved.fileName().toStdString();
    const bool renamed = folder != Font_.WorkingDir() || name != Font_.FontFileName();
    Font_.setFileName(folder, name);
    SavedGlyphs_ = Font_.FontTable();
    History_->setClean();
    // The map goes with the font: the file just written stands for the same letters, and a font
    // without one leaves the file without the map it had.
    rememberMapOfFile();
    if (renamed)
        emit fontFileChanged();
}

void FontEditor::report(const QString& line)
{
    emit reported(line);
}
