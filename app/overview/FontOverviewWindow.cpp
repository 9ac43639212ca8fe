/*
 * Shows the font's glyphs as a scrollable grid in a window of its own, under a row with a scale
 * box and an order box. A change in either box goes to the grid and into the editor's settings,
 * from which the next window starts. A glyph chosen in the grid becomes the editor's current
 * glyph, and the editor's own change signal scrolls the grid to it. Glyph operations and drops are
 * carried out through the editor.
 */
#include "FontOverviewWindow.h"

#include "EditorCommands.h"
#include "EditorLook.h"
#include "EditorSettings.h"
#include "FontEditor.h"
#include "GlyphGridView.h"
#include "GlyphOperationActions.h"
#include "ShowInFront.h"
#include "Texts.h"
#include "WindowAction.h"
#include "WindowTitle.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <algorithm>
#include <vector>

namespace {

const QString ScaleKey = QStringLiteral("overview/scale");
const QString MapOrderKey = QStringLiteral("overview/mapOrder");
constexpr int FirstScale = 3;


} // namespace

// Qt::Window makes this a top-level window although it has a parent. The main window may be null;
// the opening size is then taken from the primary screen.
FontOverviewWindow::FontOverviewWindow(FontEditor& editor, EditorCommands& commands, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), editor_(editor)
{
    // A window of its own, not a tool window: the main window's shortcuts stay working over a tool
    // window, and those it shares with this one (Delete and the rest) would act on the other glyphs.
    EditorLook::applyTo(*this);
    showFontInTitle(*this, editor_, [] { return Texts::OverviewTitle; });

    scaleBox_ = new QSpinBox(this);
    // The range comes before the value because a spin box clamps setValue to the range it has at
    // that moment.
    scaleBox_->setRange(GlyphGridView::MinScale, GlyphGridView::MaxScale);
    scaleBox_->setValue(editor_.settings().number(ScaleKey, FirstScale, GlyphGridView::MinScale, GlyphGridView::MaxScale));
    scaleBox_->setAccessibleName(QStringLiteral("Overview scale"));
    auto* scaleLabel = new QLabel(Texts::PreviewScaleLabel, this);
    scaleLabel->setBuddy(scaleBox_);

    orderBox_ = new QComboBox(this);
    orderBox_->addItems({Texts::OverviewOrderByCodes, Texts::OverviewOrderByMap});
    // The list position is itself the stored setting: 0 is by codes, 1 by the character map.
    // Reordering the items would change the meaning of settings already saved.
    orderBox_->setCurrentIndex(editor_.settings().number(MapOrderKey, 0, 0, 1));
    orderBox_->setAccessibleName(QStringLiteral("Overview order"));
    auto* orderLabel = new QLabel(Texts::OverviewOrderLabel, this);
    orderLabel->setBuddy(orderBox_);

    grid_ = new GlyphGridView(editor, this);
    // The grid takes its first state directly from the boxes, since their signals are connected
    // only further down; reading the settings therefore doesn't write them back.
    grid_->setScale(scaleBox_->value());
    grid_->setMapOrder(orderBox_->currentIndex() == 1);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(grid_);

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(scaleLabel);
    settingsRow->addWidget(scaleBox_);
    settingsRow->addSpacing(12);
    settingsRow->addWidget(orderLabel);
    settingsRow->addWidget(orderBox_);
    settingsRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(settingsRow);
    layout->addWidget(scrollArea_, 1);

    connect(scaleBox_, &QSpinBox::valueChanged, this, [this](int scale) {
        grid_->setScale(scale);
        editor_.settings().setNumber(ScaleKey, scale);
    });
    connect(orderBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        grid_->setMapOrder(index == 1);
        editor_.settings().setNumber(MapOrderKey, index);
    });
    connect(grid_, &GlyphGridView::currentGlyphChosen, &editor_, &FontEditor::setCurrentGlyph);
    connect(grid_, &GlyphGridView::glyphDropped, this, &FontOverviewWindow::dropGlyph);
    connect(&editor_, &FontEditor::currentGlyphChanged, this, [this](int glyph) {
        // A negative glyph has no cell to scroll to. Otherwise the cell's centre with margins of
        // half a cell brings the whole cell into view: a cell 50 wide centred at 125 asks for 100
        // to 150.
        if (glyph >= 0)
            scrollArea_->ensureVisible(grid_->cellRect(glyph).center().x(), grid_->cellRect(glyph).center().y(),
                                       grid_->cellSize().width() / 2, grid_->cellSize().height() / 2);
    });
    // Needs the grid and the layout in place: the actions connect to the one and the menu bar is
    // set on the other.
    createActions(commands);

    // At first the whole grid, as far as the screen has room for it.
    const QSize frame(2 * scrollArea_->frameWidth() + 12 + scrollArea_->verticalScrollBar()->sizeHint().width(),
                      2 * scrollArea_->frameWidth() + 16 + scaleBox_->sizeHint().height());
    // In the frame, 12 is the left and right margins of 6, and 16 is the top and bottom margins
    // plus the spacing of 4 under the settings row.
    QSize wanted = grid_->sizeHint() + frame;
    if (const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

void FontOverviewWindow::createActions(EditorCommands& commands)
{
    // The selection is passed as a function, so the operations can ask the grid for it when needed
    // instead of keeping a list from construction.
    operations_ = new GlyphOperationActions(editor_, this, [this] { return grid_->selectedGlyphs(); });
    QAction* selectAll = windowAction(this, Texts::SelectAllAction, QKeySequence::keyBindings(QKeySequence::SelectAll));
    connect(selectAll, &QAction::triggered, grid_, &GlyphGridView::selectAll);

    auto* glyphMenu = new QMenu(Texts::GlyphMenu, this);
    // Copy and paste are handed to fillMenuBar below, so this menu leaves the clipboard out.
    operations_->addTo(glyphMenu, GlyphOperationActions::Clipboard::None);
    auto* bar = new QMenuBar(this);
    commands.fillMenuBar(bar, this, {operations_->copyAction(), operations_->pasteAction(), selectAll}, glyphMenu);
    layout()->setMenuBar(bar);

    menu_ = new QMenu(this);
    operations_->addTo(menu_);
    menu_->addSeparator();
    menu_->addActions({editor_.undoAction(), editor_.redoAction()});
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the grid's coordinates, while popup expects global ones.
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (editor_.hasFont())
            menu_->popup(grid_->mapToGlobal(at));
    });
}

void FontOverviewWindow::showAndRaise()
{
    showInFront(*this, *grid_);
}

// The grid only reports a drop; the change to the font is made by the editor, as a swap or as a
// copy of one glyph over the other.
void FontOverviewWindow::dropGlyph(int from, int to, bool exchange)
{
    if (exchange)
        editor_.swapGlyphs(from, to);
    else
        editor_.copyGlyph(from, to);
}
