#include "FontOverviewWindow.h"

#include "FontEditor.h"
#include "GlyphClipboard.h"
#include "GlyphGridView.h"
#include "GlyphOperationActions.h"
#include "EditorSettings.h"
#include "Texts.h"
#include "WindowAction.h"
#include "GlyphOperations.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <algorithm>
#include <vector>

namespace {

const QString ScaleKey = QStringLiteral("overview/scale");
constexpr int FirstScale = 3;

} // namespace

FontOverviewWindow::FontOverviewWindow(FontEditor& editor, EditorSettings& settings, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), editor_(editor), settings_(settings)
{
    setWindowTitle(Texts::OverviewTitle);
    // A window of its own, not a tool window: the main window's shortcuts stay working over a tool
    // window, and those it shares with this one (Delete, Ctrl+Z and the rest) would clash.
    // A window takes the application's look, not its parent's: it should look like the main window.
    if (mainWindow) {
        setFont(mainWindow->font());
        setPalette(mainWindow->palette());
    }

    scaleBox_ = new QSpinBox(this);
    scaleBox_->setRange(GlyphGridView::MinScale, GlyphGridView::MaxScale);
    scaleBox_->setValue(settings_.number(ScaleKey, FirstScale, GlyphGridView::MinScale, GlyphGridView::MaxScale));
    scaleBox_->setAccessibleName(QStringLiteral("Overview scale"));
    auto* scaleLabel = new QLabel(Texts::PreviewScaleLabel, this);
    scaleLabel->setBuddy(scaleBox_);

    grid_ = new GlyphGridView(editor, this);
    grid_->setScale(scaleBox_->value());
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(grid_);

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(scaleLabel);
    settingsRow->addWidget(scaleBox_);
    settingsRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(settingsRow);
    layout->addWidget(scrollArea_, 1);

    connect(scaleBox_, &QSpinBox::valueChanged, this, [this](int scale) {
        grid_->setScale(scale);
        settings_.setNumber(ScaleKey, scale);
    });
    connect(grid_, &GlyphGridView::currentGlyphChosen, &editor_, &FontEditor::setCurrentGlyph);
    connect(grid_, &GlyphGridView::glyphDropped, this, &FontOverviewWindow::dropGlyph);
    connect(&editor_, &FontEditor::currentGlyphChanged, this, [this](int glyph) {
        if (glyph >= 0)
            scrollArea_->ensureVisible(grid_->cellRect(glyph).center().x(), grid_->cellRect(glyph).center().y(),
                                       grid_->cellSize().width() / 2, grid_->cellSize().height() / 2);
    });
    createActions();

    // At first the whole grid, as far as the screen has room for it.
    const QSize frame(2 * scrollArea_->frameWidth() + 12 + scrollArea_->verticalScrollBar()->sizeHint().width(),
                      2 * scrollArea_->frameWidth() + 16 + scaleBox_->sizeHint().height());
    QSize wanted = grid_->sizeHint() + frame;
    if (const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

void FontOverviewWindow::createActions()
{
    const auto windowAction = [this](const QString& text, const QList<QKeySequence>& keys) {
        return ::windowAction(this, text, keys);
    };
    QAction* copy = windowAction(Texts::CopyGlyph, QKeySequence::keyBindings(QKeySequence::Copy));
    QAction* paste = windowAction(Texts::PasteGlyph, QKeySequence::keyBindings(QKeySequence::Paste));
    connect(copy, &QAction::triggered, this, &FontOverviewWindow::copyGlyphs);
    connect(paste, &QAction::triggered, this, &FontOverviewWindow::pasteGlyphs);
    // Undo and redo here too, so that an operation can be taken back without leaving the window.
    QAction* undo = windowAction(Texts::UndoAction, QKeySequence::keyBindings(QKeySequence::Undo));
    QAction* redo = windowAction(Texts::RedoAction, redoKeys());
    connect(undo, &QAction::triggered, &editor_, &FontEditor::undo);
    connect(redo, &QAction::triggered, &editor_, &FontEditor::redo);

    operations_ = new GlyphOperationActions(editor_, settings_, this, [this] { return grid_->selectedGlyphs(); },
                                            GlyphOperationActions::Which::All);
    connect(operations_, &GlyphOperationActions::logLine, this, &FontOverviewWindow::logLine);

    menu_ = new QMenu(this);
    menu_->addActions({copy, paste});
    menu_->addSeparator();
    operations_->addTo(menu_);
    menu_->addSeparator();
    menu_->addActions({undo, redo});
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (editor_.currentGlyph() >= 0)
            menu_->popup(grid_->mapToGlobal(at));
    });
}

void FontOverviewWindow::showAndRaise()
{
    show();
    raise();
    activateWindow();
    grid_->setFocus(Qt::ActiveWindowFocusReason);
}

void FontOverviewWindow::setLitColour(const QColor& colour)
{
    grid_->setLitColour(colour);
}

void FontOverviewWindow::copyGlyphs()
{
    const std::vector<int> glyphs = grid_->selectedGlyphs();
    if (glyphs.empty() || editor_.currentGlyph() < 0)
        return;
    // All of them go onto the clipboard itself: whatever replaces them there, here or in another
    // program, ends this copy, however late the clipboard tells of it.
    QGuiApplication::clipboard()->setMimeData(glyphsMimeData(glyphsOf(editor_.font(), glyphs), editor_.font().FontHeight()));
}

void FontOverviewWindow::pasteGlyphs()
{
    const std::vector<int> targets = grid_->selectedGlyphs();
    if (targets.empty() || editor_.currentGlyph() < 0)
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const std::vector<GlyphRecord> copied = glyphsFromMimeData(data);
    if (copied.empty()) {
        editor_.editGlyphs(Texts::PasteStep, targets, [data](FontDocument& font, int glyph) { return pasteMimeData(font, glyph, data); });
        return;
    }
    // The count is pasteGlyphs' to judge; its refusal is told in the window's own words.
    bool refused = false;
    editor_.edit(Texts::PasteStep, [&copied, &targets, &refused](FontDocument& font) {
        const Result<bool> pasted = ::pasteGlyphs(font, copied, targets);
        refused = !pasted;
        return pasted.value_or(false);
    });
    if (refused)
        emit logLine(Texts::PasteCountMismatch.arg(copied.size()).arg(targets.size()));
}

void FontOverviewWindow::dropGlyph(int from, int to, bool exchange)
{
    if (exchange)
        editor_.edit(Texts::DragSwapStep, [from, to](FontDocument& font) { return swapGlyphs(font, from, to); });
    else
        editor_.editGlyphs(Texts::DragCopyStep, {to}, [from](FontDocument& font, int glyph) { return font.copyGlyph(from, glyph); });
}
