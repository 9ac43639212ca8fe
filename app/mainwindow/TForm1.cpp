/*
 * Builds the main window and wires it up. The constructor creates the panels and the glyph
 * controls first, then the tab order, the shared commands and the glyph menu, and connects the
 * handlers last. From then on the user's acts reach the model through the handlers, and the
 * model's signals bring changes back to the controls. Positions are fixed pixel values that tile a
 * client area of 379 x 377.
 */
#include "TForm1.h"

#include "EditorCommands.h"
#include "EditorLook.h"
#include "GlyphOperationActions.h"
#include "SizeSliderSetUp.h"
#include "SteadyItemView.h"
#include "Texts.h"
#include "TiLedMatrix.h"
#include "TiSlider.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// A panel with a sunken two-pixel edge; its children are placed in its client area.
QFrame* sunkenPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    return panel;
}

QFrame* plainPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::NoFrame);
    return panel;
}

// Qt places a child relative to the parent's outer corner, frame included, so the frame's width is
// added here. Inside a sunken panel with a two-pixel edge, a child asked for at (3, 8) lands at
// (5, 10). A parent that is no QFrame, or has no frame, adds nothing. The child needs its parent,
// and the parent its frame style, before this call.
void placeInClient(QWidget* child, int x, int y, int width, int height)
{
    const auto* frame = qobject_cast<const QFrame*>(child->parentWidget());
    const int edge = frame ? frame->frameWidth() : 0;
    child->setGeometry(x + edge, y + edge, width, height);
}

// Base is the palette role that text and item views fill their background with. Changing a copy of
// the widget's own palette leaves its other roles as they were.
void setBaseColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

} // namespace

TForm1::TForm1(FontEditor& editor, EditorCommands& commands, DocumentCommands& documents, QWidget* parent)
    : QWidget(parent), Editor(editor), Commands(commands), Documents(documents)
{
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button named here remain.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // The parts add up to this size: 33 for the bar, 277 for the middle and 67 for the log make
    // 377; 149 for the list and 230 for the glyph panel make 379. Changing one part means moving
    // its neighbours.
    setFixedSize(379, 377);
    move(300, 110);
    EditorLook::applyTo(*this);
    setAutoFillBackground(true);

    createPanels();
    createGlyphControls();

    // Each call links just one pair, so the calls must run along the chain: save, load, log, list,
    // width slider, height slider.
    setTabOrder(Button2, Button1);
    setTabOrder(Button1, Memo);
    setTabOrder(Memo, FontMatrixList);
    setTabOrder(FontMatrixList, iSlider);
    setTabOrder(iSlider, iSliderY);
    Button2->setFocus();

    Commands.addTo(this);
    // The operations ask for their glyphs through this function, so it reads the model's current
    // glyph at the time of the call. It must exist before createGlyphMenu, which adds its actions
    // to the menu.
    GlyphOperations = new GlyphOperationActions(Editor, this, [this]() -> std::vector<int> { return {Editor.currentGlyph()}; });
    createGlyphMenu();
    setAcceptDrops(true);
    connectControls();
    connectEditor();

    setWindowTitle(Texts::AppTitle);
    QGuiApplication::setApplicationDisplayName(Texts::AppTitle);
    // The label is built with a sample text, which must not show before there is a size to tell.
    Label2->clear();
}

void TForm1::createPanels()
{
    Panel1 = plainPanel(this);
    Panel1->setGeometry(0, 0, 379, 33);
    Button2 = new QPushButton(Texts::SaveButton, Panel1);
    Button2->setGeometry(80, 4, 75, 25);
    Button1 = new QPushButton(Texts::LoadButton, Panel1);
    Button1->setGeometry(4, 4, 75, 25);

    Memo = new QPlainTextEdit(this);
    Memo->setGeometry(0, 310, 379, 67);
    Memo->setReadOnly(true);
    // Set after setReadOnly, which chooses interaction flags of its own and would replace these.
    // With them the log's text can also be selected from the keyboard.
    Memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo->setFocusPolicy(Qt::StrongFocus);
    // Tab moves the focus on along the tab order instead of being kept by the log.
    Memo->setTabChangesFocus(true);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setAccessibleName(Texts::LogName);
    setBaseColour(Memo, EditorLook::faceColour());

    FontMatrixList = new QListWidget(this);
    FontMatrixList->setGeometry(0, 33, 149, 277);
    FontMatrixList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line is set in one monospaced face and the last ("...126 '~'") is among the widest, so
    // the list measures that one instead of all 94 on every load.
    FontMatrixList->setUniformItemSizes(true);
    FontMatrixList->setFont(windowFont(QStringLiteral("Courier New"), 13, true));
    FontMatrixList->setAccessibleName(Texts::GlyphListName);
    setBaseColour(FontMatrixList, EditorLook::faceColour());
    // Opening any other window takes the activation from this one.
    skipRepaintsThatChangeNothing(*FontMatrixList);
}

void TForm1::createGlyphControls()
{
    Panel3 = plainPanel(this);
    // Fills the space right of the list. Its two sunken panels share the height: 227 above and 50
    // below make 277.
    Panel3->setGeometry(149, 33, 230, 277);
    Panel2 = sunkenPanel(Panel3);
    Panel2->setGeometry(0, 0, 230, 227);

    Label2 = new QLabel(QStringLiteral("16x16"), Panel2);
    placeInClient(Label2, 3, 8, 30, 13);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    iSlider = new TiSlider(Panel2);
    placeInClient(iSlider, 34, 1, SizeSliderLength, SizeSliderThickness);
    setUpSizeSlider(*iSlider, SizeSlider::Width);
    iSlider->setAccessibleName(Texts::GlyphWidthName);

    iSliderY = new TiSlider(Panel2);
    placeInClient(iSliderY, 9, 33, SizeSliderThickness, SizeSliderLength);
    setUpSizeSlider(*iSliderY, SizeSlider::Height);
    iSliderY->setAccessibleName(Texts::FontHeightName);

    // Created after the height slider so that it lies above the slider's right edge.
    iLedMatrix = new TiLedMatrix(Panel2);
    // Only the position is given, with the frame's width added by hand, because placeInClient
    // would also impose a width and a height.
    iLedMatrix->move(Panel2->frameWidth() + 35, Panel2->frameWidth() + 34);
    iLedMatrix->SetRowCount(16);
    iLedMatrix->SetColCount(16);
    iLedMatrix->SetSpacingHorizontal(1);
    iLedMatrix->SetSpacingVertical(1);
    iLedMatrix->SetOuterMargin(5);
    // These sizes hold only until the window is shown, when FormShow sets both to 10.
    iLedMatrix->SetIndicatorWidth(33);
    iLedMatrix->SetIndicatorHeight(33);
    iLedMatrix->SetBackGroundColor(EditorLook::faceColour());
    iLedMatrix->SetIndicatorActiveColor(EditorLook::litColour());
    iLedMatrix->setAccessibleName(Texts::GlyphPixelsName);

    Panel4 = sunkenPanel(Panel3);
    Panel4->setGeometry(0, 227, 230, 50);
    Label3 = new QLabel(Texts::MatrixCaption, Panel4);
    // The label must take the size of its text first, since the next line reads its width and
    // height.
    Label3->adjustSize();
    placeInClient(Label3, 63, 16, Label3->width(), Label3->height());
    Panel5 = sunkenPanel(Panel4);
    // 36 less the two-pixel edge on both sides leaves the 32 x 32 that imgLetter fills, which is
    // 16 cells of 2 logical pixels each way.
    placeInClient(Panel5, 116, 5, 36, 36);
    imgLetter = new QLabel(Panel5);
    placeInClient(imgLetter, 0, 0, 32, 32);
    imgLetter->setAccessibleName(Texts::GlyphPictureName);
}

void TForm1::connectControls()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    // currentRowChanged also fires for selections made from code; those are made under a blocker.
    connect(FontMatrixList, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current line; the model then keeps its glyph.
        if (row >= 0 && row < GlyphCount)
            Editor.setCurrentGlyph(row);
    });
    connect(FontMatrixList, &QListWidget::itemSelectionChanged, this, &TForm1::keepShownGlyphSelected);
    // The sliders and the matrix report through assigned callbacks instead of signals, so a
    // QSignalBlocker does not silence them. This is why ShowingStoredSize exists.
    iSlider->OnPositionChange = [this](TiSlider* sender) { iSliderPositionChange(sender); };
    iSliderY->OnPositionChange = [this](TiSlider* sender) { iSliderYPositionChange(sender); };
    iLedMatrix->OnMouseDown = [this](TiLedMatrix* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                     int x, int y) { iLedMatrixMouseDown(sender, button, shift, x, y); };
    iLedMatrix->OnMouseUp = [this](TiLedMatrix* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                   int x, int y) { iLedMatrixMouseUp(sender, button, shift, x, y); };
    iLedMatrix->OnMouseMoveIndicator = [this](int row, int col) { iLedMatrixMouseMoveIndicator(row, col); };
    iLedMatrix->OnClickIndicator = [this](int row, int col) { iLedMatrixClickIndicator(row, col); };
    // Ends the stroke when the matrix loses the press and no release will follow.
    iLedMatrix->OnPressLost = [this](TiLedMatrix*) { endPainting(); };
}

TForm1::~TForm1() = default;

void TForm1::FormShow()
{
    iLedMatrix->SetIndicatorHeight(10);
    iLedMatrix->SetIndicatorWidth(10);
}

// Asks the whole application to quit, not just this window to close.
void TForm1::FormClose()
{
    QCoreApplication::quit();
}

// Adds the line as a paragraph of its own. Being read-only bars the user from changing the log,
// not this call.
void TForm1::AppendToLog(const QString& line)
{
    Memo->appendPlainText(line);
}

void TForm1::showEvent(QShowEvent* event)
{
    // Only the show that the program asks for; the window system's re-exposures are not a new show.
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}
