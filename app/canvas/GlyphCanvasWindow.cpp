/*
 * Builds a tool window around one canvas and keeps the canvas, the tool buttons, the saved zoom
 * and the tracing sample in step. The constructor makes the canvas, the tool bar and the actions
 * first, because the menus and the size calculation use them. A tool click goes to the canvas,
 * whose toolChanged signal checks the matching button; a zoom comes back as cellSizeChanged, which
 * saves the size and resizes the window. A change of the font or its file leads to
 * showSampleOfFont, and both that and chooseSample go through useSample, which hands the canvas
 * its sample.
 */
#include "GlyphCanvasWindow.h"

#include "EditorCommands.h"
#include "EditorLook.h"
#include "EditorSettings.h"
#include "FontEditor.h"
#include "GlyphOperationActions.h"
#include "PixelArtIcon.h"
#include "ReasonLine.h"
#include "ShowInFront.h"
#include "Texts.h"
#include "TracingSample.h"
#include "TracingSampleDialog.h"
#include "WindowAction.h"
#include "WindowTitle.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>

namespace {

// The tools' icons, compiled in: read from resources, they would make Qt look through its image
// format plugins on the disk before the window can show.
#include "icons/tool-fill.xpm"
#include "icons/tool-line.xpm"
#include "icons/tool-pencil.xpm"
#include "icons/tool-rectangle.xpm"
#include "icons/tool-selection.xpm"

// Read once in the constructor and written at each change of the cell size, so a different key
// would lose the zoom users have saved.
const QString CellSizeKey = QStringLiteral("canvas/cellSize");

} // namespace

GlyphCanvasWindow::GlyphCanvasWindow(FontEditor& editor, EditorCommands& commands, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), editor_(editor)
{
    EditorLook::applyTo(*this);
    showFontInTitle(*this, editor, [] { return Texts::CanvasTitle; });

    // Made in the window, so that it measures its labels once, in the window's face.
    canvas_ = new GlyphCanvas(editor, this);
    // The size is restored before cellSizeChanged is connected: the slot calls fitCanvas, which
    // needs menuBar_, and that pointer is not set until createMenus has run.
    canvas_->setCellSize(editor.settings().number(CellSizeKey, canvas_->cellSize(), GlyphCanvas::SmallestCell, GlyphCanvas::LargestCell));
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setWidget(canvas_);
    // The canvas fills the area and centres the cells in it; the area scrolls once it is smaller.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);

    toolBar_ = new QToolBar(this);
    toolBar_->setIconSize(QSize(16, 16));
    // An action group is exclusive by default, so checking one tool unchecks the one before.
    auto* tools = new QActionGroup(this);
    for (QAction* action : {addToolAction(CanvasTool::Pencil, Texts::PencilTool, pencil_xpm, Qt::Key_P),
                            addToolAction(CanvasTool::Line, Texts::LineTool, line_xpm, Qt::Key_L),
                            addToolAction(CanvasTool::Rectangle, Texts::RectangleTool, rectangle_xpm, Qt::Key_R),
                            addToolAction(CanvasTool::Fill, Texts::FillTool, fill_xpm, Qt::Key_F),
                            addToolAction(CanvasTool::Selection, Texts::SelectionTool, selection_xpm, Qt::Key_S)})
        tools->addAction(action);
    toolAction(canvas_->tool())->setChecked(true);
    // A tool can also change without a click, as when a paste picks the selection. setChecked does
    // not emit triggered, so this does not call setTool again.
    connect(canvas_, &GlyphCanvas::toolChanged, this, [this](CanvasTool tool) { toolAction(tool)->setChecked(true); });

    zoomIn_ = windowAction(this, Texts::ZoomIn, {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_ = windowAction(this, Texts::ZoomOut, {QKeySequence::ZoomOut});
    connect(zoomIn_, &QAction::triggered, canvas_, &GlyphCanvas::zoomIn);
    connect(zoomOut_, &QAction::triggered, canvas_, &GlyphCanvas::zoomOut);
    connect(canvas_, &GlyphCanvas::cellSizeChanged, this, [this, &editor](int pixels) {
        editor.settings().setNumber(CellSizeKey, pixels);
        fitCanvas();
    });

    // The order matters from here on: createMenus puts sample_ and transferSample_ into the glyph
    // menu, and the closing fitCanvas asks the menu bar for its height.
    createSampleActions();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createMenus(editor, commands);
    layout->setMenuBar(menuBar_);
    layout->addWidget(toolBar_);
    layout->addWidget(scrollArea_, 1);
    setFocusProxy(canvas_);
    fitCanvas();
}

void GlyphCanvasWindow::createMenus(FontEditor& editor, EditorCommands& commands)
{
    // Copy and paste take the selection, or the whole glyph, and paste under the pointer.
    QAction* copy = windowAction(this, Texts::CopyGlyph, QKeySequence::keyBindings(QKeySequence::Copy));
    QAction* paste = windowAction(this, Texts::PasteGlyph, QKeySequence::keyBindings(QKeySequence::Paste));
    connect(copy, &QAction::triggered, canvas_, &GlyphCanvas::copySelection);
    connect(paste, &QAction::triggered, canvas_, &GlyphCanvas::paste);
    // The operations act on a list of glyphs, here just the current one, looked up through the
    // lambda rather than fixed now. They bring no clipboard actions, as copy and paste above
    // already hold those keys and Qt runs neither of two actions whose shortcuts clash.
    auto* operations = new GlyphOperationActions(editor, this, [&editor]() -> std::vector<int> { return {editor.currentGlyph()}; },
                                                 GlyphOperationActions::Clipboard::None);
    auto* glyphMenu = new QMenu(Texts::GlyphMenu, this);
    operations->addTo(glyphMenu);
    glyphMenu->addSeparator();
    glyphMenu->addActions({zoomIn_, zoomOut_});
    glyphMenu->addSeparator();
    glyphMenu->addActions({sample_, transferSample_});
    menuBar_ = new QMenuBar(this);
    commands.fillMenuBar(menuBar_, this, {copy, paste}, glyphMenu);
}

QSize GlyphCanvasWindow::sizeHint() const
{
    // The bars stack above the canvas, so they add height only; the width is the canvas's own.
    return canvas_->sizeHint() + QSize(0, menuBar_->sizeHint().height() + toolBar_->sizeHint().height());
}

void GlyphCanvasWindow::fitCanvas()
{
    // Each dimension is limited separately: a hint of 900 x 900 on a screen with 1280 x 720
    // available gives 900 x 720, and the scroll area reaches the rest.
    QSize room = sizeHint();
    if (const QScreen* shown = screen())
        room = room.boundedTo(shown->availableGeometry().size());
    resize(room);
}

QAction* GlyphCanvasWindow::addToolAction(CanvasTool tool, const QString& name, const char* const* icon, Qt::Key key)
{
    // Our own icons, never the theme's: looking a name up in the icon theme searches every folder
    // of it, which made opening the window several times slower than everything else it does.
    QAction* action = toolBar_->addAction(pixelArtIcon(QPixmap(icon)), name);
    action->setCheckable(true);
    action->setShortcut(QKeySequence(key));
    action->setToolTip(QStringLiteral("%1 (%2)").arg(name, QKeySequence(key).toString(QKeySequence::NativeText)));
    action->setShortcutContext(Qt::WindowShortcut);
    // The click is passed on through triggered, which a programmatic setChecked does not emit. The
    // focus goes back to the canvas so that the arrow keys, Delete and Escape reach its
    // keyPressEvent.
    connect(action, &QAction::triggered, canvas_, [this, tool] {
        canvas_->setTool(tool);
        canvas_->setFocus(Qt::OtherFocusReason);
    });
    toolActions_[tool] = action;
    return action;
}

void GlyphCanvasWindow::createSampleActions()
{
    sample_ = windowAction(this, Texts::TracingSampleAction, {});
    transferSample_ = windowAction(this, Texts::TransferSample, {});
    // Off until useSample has a sample to transfer. Both actions must exist before
    // showSampleOfFont below, since useSample switches this one.
    transferSample_->setEnabled(false);
    toolBar_->addSeparator();
    toolBar_->addAction(sample_);
    connect(sample_, &QAction::triggered, this, &GlyphCanvasWindow::chooseSample);
    connect(transferSample_, &QAction::triggered, canvas_, &GlyphCanvas::transferSample);
    connect(&editor_, &FontEditor::fontFileChanged, this, &GlyphCanvasWindow::showSampleOfFont);
    connect(&editor_, &FontEditor::fontReplaced, this, &GlyphCanvasWindow::showSampleOfFont);
    showSampleOfFont();
}

void GlyphCanvasWindow::chooseSample()
{
    const TracingSample* shown = canvas_->sample();
    const QString folder = QFileInfo(editor_.fontFile()).absolutePath();
    TracingSampleDialog dialog(shown ? std::optional(shown->choice()) : std::nullopt, folder, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A sample that cannot be read leaves the one shown, and what is remembered, as they were.
    const auto choice = dialog.choice();
    if (!useSample(choice))
        return;
    // The canonical path resolves symbolic links, so a font opened by different routes finds the
    // same sample. A font without a file still shows the sample chosen, but there is nothing to
    // remember it under.
    if (!editor_.fontFile().isEmpty())
        rememberSampleOf(editor_.settings(), QFileInfo(editor_.fontFile()).canonicalFilePath(), choice);
}

void GlyphCanvasWindow::showSampleOfFont()
{
    const QString file = editor_.fontFile();
    const auto remembered = file.isEmpty() ? std::nullopt : rememberedSampleOf(editor_.settings(), QFileInfo(file).canonicalFilePath());
    // When the remembered sample cannot be read, useSample leaves the canvas as it was, which may
    // be the sample of the font before. The second call takes that away; it reads nothing and so
    // cannot fail.
    if (!useSample(remembered))
        useSample(std::nullopt);
}

bool GlyphCanvasWindow::useSample(const std::optional<TracingSampleChoice>& choice)
{
    std::unique_ptr<TracingSample> sample;
    if (choice) {
        auto read = TracingSample::read(*choice);
        // A failed read returns before the canvas or the action is touched, which is what lets
        // chooseSample keep the sample already shown.
        if (!read) {
            editor_.report(Texts::TracingSampleUnreadable.arg(QDir::toNativeSeparators(choice->File),
                                                               said(read.error().reason)));
            return false;
        }
        sample = std::make_unique<TracingSample>(std::move(*read));
    }
    // Tested before the move, which leaves the pointer null and would always turn the action off.
    transferSample_->setEnabled(sample != nullptr);
    canvas_->setSample(std::move(sample));
    return true;
}

void GlyphCanvasWindow::showAndRaise()
{
    showInFront(*this, *canvas_);
}
