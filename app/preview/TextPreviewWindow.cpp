/*
 * Keeps a line of preview text in step with the user's controls, the editor's model and the stored
 * settings. The constructor fills the controls from the settings and the view from the controls,
 * and connects the signals only afterwards, so that restoring a value stores nothing. From then on
 * the view and the settings hear of a control's change through separate connections, while the
 * model's signals lead to fontChanged or showMap. Both of these end in fitLineHeight, which has to
 * run after the view has changed because it measures the view.
 */
#include "TextPreviewWindow.h"

#include "EditorCommands.h"
#include "EditorLook.h"
#include "EditorSettings.h"
#include "FontEditor.h"
#include "TextPreviewView.h"
#include "ShowInFront.h"
#include "Texts.h"
#include "WindowTitle.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <algorithm>
#include <utility>

namespace {

constexpr int FirstScale = 2;
constexpr int MaxScale = 8;
constexpr int FirstSpaceWidth = 4;
constexpr int MaxSpaceWidth = 16;
// The window at first fits the line between these widths.
constexpr int NarrowestWidth = 420;
constexpr int WidestWidth = 960;
const QString GeometryKey = QStringLiteral("Windows/TextPreview");
const QString TextKey = QStringLiteral("Preview/Text");
const QString ScaleKey = QStringLiteral("Preview/Scale");
const QString SpaceKey = QStringLiteral("Preview/Space");

QSpinBox* spinBox(int minimum, int maximum, int value, const QString& accessibleName, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    // The range comes before the value, since a QSpinBox holds a value to the range it has at that
    // moment.
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setAccessibleName(accessibleName);
    return box;
}

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // With a buddy, an ampersand in the label's text makes a shortcut key that moves the focus to
    // the box or field.
    label->setBuddy(buddy);
    return label;
}

} // namespace

TextPreviewWindow::TextPreviewWindow(FontEditor& editor, EditorCommands& commands, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), settings_(editor.settings())
{
    EditorLook::applyTo(*this);
    // The commands' keys work here too; the text field keeps the keys of text editing.
    commands.addTo(this);

    textField_ = new QLineEdit(this);
    textField_->setMaxLength(TextPreviewView::MaxCharacters);
    // The key's presence is asked for, not its text: a line the user emptied is stored too, and
    // comes back empty instead of as the first text.
    if (settings_.contains(TextKey)) {
        textField_->setText(settings_.text(TextKey));
        firstText_ = false;
    } else {
        showFirstText(editor);
    }
    textField_->setAccessibleName(Texts::PreviewTextName);
    // A stored number out of range gives the first value, not the nearest bound: a stored scale of
    // 12 opens at 2, not at 8.
    scaleBox_ = spinBox(1, MaxScale, settings_.number(ScaleKey, FirstScale, 1, MaxScale), Texts::PreviewScaleName, this);
    spaceBox_ = spinBox(0, MaxSpaceWidth, settings_.number(SpaceKey, FirstSpaceWidth, 0, MaxSpaceWidth),
                        Texts::SpaceWidthName, this);

    // Made without a parent; the scroll area takes ownership in setWidget below.
    view_ = new TextPreviewView(editor.font());
    view_->setAccessibleName(Texts::PreviewViewName);
    // The text last: the view lays its line out again at each change, and without a text that is
    // nothing.
    view_->setScale(scaleBox_->value());
    view_->setSpaceWidth(spaceBox_->value());
    view_->setText(textField_->text());
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(view_);

    auto* textRow = new QHBoxLayout;
    textRow->addWidget(labelFor(Texts::PreviewTextLabel, textField_, this));
    textRow->addWidget(textField_, 1);
    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(labelFor(Texts::PreviewScaleLabel, scaleBox_, this));
    settingsRow->addWidget(scaleBox_);
    settingsRow->addSpacing(12);
    settingsRow->addWidget(labelFor(Texts::PreviewSpaceLabel, spaceBox_, this));
    settingsRow->addWidget(spaceBox_);
    settingsRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(textRow);
    layout->addLayout(settingsRow);
    layout->addWidget(scrollArea_, 1);
    setTabOrder(textField_, scaleBox_);
    setTabOrder(scaleBox_, spaceBox_);

    connect(textField_, &QLineEdit::textChanged, view_, &TextPreviewView::setText);
    connect(scaleBox_, &QSpinBox::valueChanged, this, [this](int scale) {
        // The view first: fitLineHeight reads the size hint that the new scale gives.
        view_->setScale(scale);
        fitLineHeight();
    });
    connect(spaceBox_, &QSpinBox::valueChanged, view_, &TextPreviewView::setSpaceWidth);
    // As a click on its line in the glyph list; before the first load there is no line to click.
    connect(view_, &TextPreviewView::glyphClicked, this, [&editor](int glyph) {
        if (editor.hasFont())
            editor.setCurrentGlyph(glyph);
    });
    // Choosing another glyph changes nothing in the line.
    connect(&editor, &FontEditor::glyphsChanged, this, &TextPreviewWindow::fontChanged);
    connect(&editor, &FontEditor::heightChanged, this, &TextPreviewWindow::fontChanged);
    connect(&editor, &FontEditor::fontReplaced, this, &TextPreviewWindow::fontChanged);
    connect(&editor, &FontEditor::characterMapChanged, this, [this, &editor] {
        // The text goes before the map, so that the height fitted at the end of showMap is that of
        // the new text in the new map.
        showFirstText(editor);
        showMap(editor);
    });
    // The user's own text is set again as it was when the preview is next opened, in this run or
    // the next; the first text is not the user's.
    connect(textField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only the storing is skipped here; the view gets the first text through its own
        // connection.
        if (puttingFirstText_)
            return;
        firstText_ = false;
        settings_.setText(TextKey, text);
    });
    connect(scaleBox_, &QSpinBox::valueChanged, this, [this](int scale) { settings_.setNumber(ScaleKey, scale); });
    connect(spaceBox_, &QSpinBox::valueChanged, this, [this](int space) { settings_.setNumber(SpaceKey, space); });
    // The view has had no map so far. One the model already holds is set here, before the line's
    // width is measured for the window.
    showMap(editor);
    showFontInTitle(*this, editor, [this, &editor] { return nameWithMap(editor); });

    fitLineHeight();
    // What the window needs beside the line: with a frame 1 pixel wide, 2 + 6 + 6 = 14. A line of
    // 300 then asks for 314 and gets 420, and one of 1200 asks for 1214 and gets 960.
    const int frame = 2 * scrollArea_->frameWidth() + layout->contentsMargins().left()
                      + layout->contentsMargins().right();
    resize(std::clamp(view_->sizeHint().width() + frame, NarrowestWidth, WidestWidth), minimumSizeHint().height());
}

void TextPreviewWindow::showAndRaise()
{
    // The exchange returns the old value, so the place is restored at the first call only and
    // later calls leave the window where the user put it. With nothing stored the bytes are empty,
    // restoreGeometry refuses them and the constructor's size stays.
    if (!std::exchange(shownBefore_, true))
        restoreGeometry(settings_.bytes(GeometryKey));
    showInFront(*this, *textField_);
}

void TextPreviewWindow::showFirstText(const FontEditor& editor)
{
    if (!firstText_)
        return;
    const std::string& pangram = editor.characterMap().pangram();
    const bool ofTheMap = editor.characterMapFile() && !pangram.empty();
    // QLineEdit emits textChanged inside setText, so the flag has to be set around the call.
    // Without it the connected slot would take this text for the user's, store it and end the
    // following of the map.
    puttingFirstText_ = true;
    textField_->setText(ofTheMap ? QString::fromStdString(pangram) : Texts::PreviewFirstText);
    puttingFirstText_ = false;
}

void TextPreviewWindow::showMap(const FontEditor& editor)
{
    view_->setCharacterMap(editor.characterMapFile() ? std::optional(editor.characterMap()) : std::nullopt);
    fitLineHeight();
}

TextPreviewWindow::~TextPreviewWindow()
{
    // A window open at the end is saved here, because the hide event that comes with QWidget's own
    // destructor no longer reaches this class's hideEvent. A hidden one was saved when it hid, and
    // one never shown must not replace the remembered place with the constructor's size.
    if (isVisible())
        settings_.setBytes(GeometryKey, saveGeometry());
}

QString TextPreviewWindow::nameWithMap(const FontEditor& editor) const
{
    QString name = Texts::PreviewTitle;
    // The file's name without its folder: a map at /maps/latin.map adds " (latin.map)".
    if (const auto& mapFile = editor.characterMapFile())
        name += QStringLiteral(" (") + QFileInfo(QString::fromStdString(*mapFile)).fileName() + QLatin1Char(')');
    return name;
}

void TextPreviewWindow::hideEvent(QHideEvent* event)
{
    // A closed window is only hidden and lives on, so its place is stored at each hide; the
    // destructor passes over a hidden window.
    settings_.setBytes(GeometryKey, saveGeometry());
    QWidget::hideEvent(event);
}

void TextPreviewWindow::fontChanged()
{
    // The view sets its line again before the height is taken from it.
    view_->fontChanged();
    fitLineHeight();
}

void TextPreviewWindow::fitLineHeight()
{
    // Room for the scroll bar is kept whether it shows or not, so that it never covers the line.
    scrollArea_->setMinimumHeight(view_->sizeHint().height() + 2 * scrollArea_->frameWidth()
                                  + scrollArea_->horizontalScrollBar()->sizeHint().height());
}
