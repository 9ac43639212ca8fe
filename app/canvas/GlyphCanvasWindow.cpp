#include "GlyphCanvasWindow.h"

#include "EditorSettings.h"
#include "FontEditor.h"
#include "Texts.h"
#include "WindowAction.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QIcon>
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

const QString CellSizeKey = QStringLiteral("canvas/cellSize");

} // namespace

GlyphCanvasWindow::GlyphCanvasWindow(FontEditor& editor, QWidget* mainWindow) : QWidget(mainWindow, Qt::Window)
{
    setWindowTitle(Texts::CanvasTitle);
    if (mainWindow) {
        setFont(mainWindow->font());
        setPalette(mainWindow->palette());
    }

    // Made in the window, so that it measures its labels once, in the window's face.
    canvas_ = new GlyphCanvas(editor, this);
    canvas_->setCellSize(EditorSettings::number(CellSizeKey, canvas_->cellSize()));
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setWidget(canvas_);
    // The canvas fills the area and centres the cells in it; the area scrolls once it is smaller.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);

    toolBar_ = new QToolBar(this);
    toolBar_->setIconSize(QSize(16, 16));
    auto* tools = new QActionGroup(this);
    for (QAction* action : {addToolAction(CanvasTool::Pencil, Texts::PencilTool, pencil_xpm, Qt::Key_P),
                            addToolAction(CanvasTool::Line, Texts::LineTool, line_xpm, Qt::Key_L),
                            addToolAction(CanvasTool::Rectangle, Texts::RectangleTool, rectangle_xpm, Qt::Key_R),
                            addToolAction(CanvasTool::Fill, Texts::FillTool, fill_xpm, Qt::Key_F),
                            addToolAction(CanvasTool::Selection, Texts::SelectionTool, selection_xpm, Qt::Key_S)})
        tools->addAction(action);
    toolAction(canvas_->tool())->setChecked(true);
    connect(canvas_, &GlyphCanvas::toolChanged, this, [this](CanvasTool tool) { toolAction(tool)->setChecked(true); });

    QAction* zoomIn = windowAction(this, Texts::ZoomIn, {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* zoomOut = windowAction(this, Texts::ZoomOut, {QKeySequence::ZoomOut});
    connect(zoomIn, &QAction::triggered, canvas_, &GlyphCanvas::zoomIn);
    connect(zoomOut, &QAction::triggered, canvas_, &GlyphCanvas::zoomOut);
    connect(canvas_, &GlyphCanvas::cellSizeChanged, this, [this](int pixels) {
        editorSettings().setValue(CellSizeKey, pixels);
        fitCanvas();
    });

    // Undo and redo work here as in the main window, on the same history.
    QAction* undo = windowAction(this, Texts::UndoAction, QKeySequence::keyBindings(QKeySequence::Undo));
    QAction* redo = windowAction(this, Texts::RedoAction, redoKeys());
    connect(undo, &QAction::triggered, &editor, &FontEditor::undo);
    connect(redo, &QAction::triggered, &editor, &FontEditor::redo);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(scrollArea_, 1);
    setFocusProxy(canvas_);
    fitCanvas();
}

QSize GlyphCanvasWindow::sizeHint() const
{
    return canvas_->sizeHint() + QSize(0, toolBar_->sizeHint().height());
}

void GlyphCanvasWindow::fitCanvas()
{
    QSize room = sizeHint();
    if (const QScreen* shown = screen())
        room = room.boundedTo(shown->availableGeometry().size());
    resize(room);
}

QAction* GlyphCanvasWindow::addToolAction(CanvasTool tool, const QString& name, const char* const* icon, Qt::Key key)
{
    // Our own icons, never the theme's: looking a name up in the icon theme searches every folder
    // of it, which made opening the window several times slower than everything else it does.
    QAction* action = toolBar_->addAction(QIcon(QPixmap(icon)), name);
    action->setCheckable(true);
    action->setShortcut(QKeySequence(key));
    action->setToolTip(QStringLiteral("%1 (%2)").arg(name, QKeySequence(key).toString(QKeySequence::NativeText)));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, canvas_, [this, tool] {
        canvas_->setTool(tool);
        canvas_->setFocus(Qt::OtherFocusReason);
    });
    toolActions_[tool] = action;
    return action;
}

void GlyphCanvasWindow::showAndRaise()
{
    show();
    raise();
    activateWindow();
    canvas_->setFocus(Qt::OtherFocusReason);
}
