/*
 * Checks the text preview against a second, simple renderer written here. The fixture feeds a
 * small hand-made font into an editor, opens the preview on it, types text and numbers into its
 * fields, then grabs the view and compares it pixel by pixel with expectedLine. Changes go to the
 * editor and have to reach the preview without any call from the test. Clicks go the other way,
 * from a pixel of the view to the editor's current glyph. Other tests cover focus, partial
 * repaints, scrolling and the length limit.
 */
#include "ShownTitle.h"
#include "DocumentCommands.h"
#include "DocumentFiles.h"
#include "EditorCommands.h"
#include "FontEditor.h"
#include "TextPreviewView.h"
#include "TextPreviewWindow.h"
#include "Texts.h"
#include "TiLedMatrix.h"
#include "FontDocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int GlyphA = 'A' - FirstCode;
constexpr int GlyphB = 'B' - FirstCode;
constexpr int GlyphL = 'l' - FirstCode;
constexpr int GlyphW = 'W' - FirstCode;
constexpr int GlyphBang = '!' - FirstCode;
// No character has a negative index, so -1 can stand in the click table for a place that names no
// glyph.
constexpr int NoGlyph = -1;

// A font of height 3 whose few glyphs tell their pixels apart; every row below the height is
// fully lit, so drawing one of them shows at once.
FontDocument previewFont()
{
    FontDocument font;
    font.setHeight(3);
    const auto setGlyph = [&font](int glyph, int width, std::uint16_t row0, std::uint16_t row1, std::uint16_t row2) {
        font.setWidth(glyph, std::uint8_t(width));
        font.setRow(glyph, 0, row0);
        font.setRow(glyph, 1, row1);
        font.setRow(glyph, 2, row2);
        for (int row = 3; row < GlyphRowSlots; ++row)
            font.setRow(glyph, row, 0xFFFF);
    };
    // The highest bit is the leftmost column: 0x6000 lights columns 1 and 2, 0xF000 columns 0 to
    // 3, 0x9000 columns 0 and 3.
    setGlyph(GlyphA, 4, 0x6000, 0xF000, 0x9000);
    setGlyph(GlyphB, 3, 0xE000, 0xF800, 0xE000);  // two columns past its width
    setGlyph(GlyphL, 2, 0x8000, 0x8000, 0xC000);
    // With width 0 the next glyph starts in the same column, so the two are drawn over each other.
    setGlyph(GlyphBang, 0, 0x8000, 0x0000, 0x8000);
    // The top row lights columns 0 and 15, the two ends of a 16-bit row, so a renderer that stops
    // early loses a pixel.
    setGlyph(GlyphW, 16, 0x8001, 0x4002, 0x2004);
    return font;
}

// What the game would show, built from the rows and widths alone: boxes of missing glyphs first,
// then the lit pixels of every glyph, each a square of the scale's size.
QImage expectedLine(const FontDocument& font, const QString& text, int scale, int spaceWidth, QSize size)
{
    const QRgb lit = TiLedMatrix().IndicatorActiveColor().rgb();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    // Turns one font pixel into scale by scale image pixels. At scale 3, column 2 covers the
    // margin plus 6, 7 and 8. QImage::setPixel needs coordinates inside the image, so the image
    // must be large enough for whatever lit pixels the text has.
    const auto square = [&](int col, int row, QRgb colour) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                image.setPixel(TextPreviewView::Margin + col * scale + dx, TextPreviewView::Margin + row * scale + dy,
                               colour);
    };
    const int height = font.FontHeight();
    // The minimum keeps a box visible when the space is 0 wide; a wider space sets the box's width
    // itself.
    const int boxWidth = std::max(spaceWidth, MinMissingWidth);
    // Boxes are drawn in the first pass and glyphs in the second, so a glyph pixel reaching into a
    // box stays on top even though the box comes later in the text. Both passes walk the whole
    // text and advance x alike; otherwise glyphs and boxes would drift apart.
    for (const bool glyphPass : {false, true}) {
        int x = 0;
        // Whole code points are walked, not UTF-16 units, so a surrogate pair gives one box
        // instead of two.
        for (const uint code : text.toUcs4()) {
            if (code == ' ') {
                x += spaceWidth;
            } else if (code >= 33 && code <= 126) {
                const GlyphRecord& glyph = font.glyph(int(code) - 33);
                // The pass is tested in the loop condition, so in the other pass nothing is drawn
                // but the width below is still added.
                for (int row = 0; glyphPass && row < height; ++row)
                    for (int col = 0; col < 16; ++col)
                        if (glyph.Rows[std::size_t(row)] & (0x8000u >> col))
                            square(x + col, row, lit);
                // The position moves by the width alone, while all 16 columns were examined above.
                // B is 3 wide but lights columns 0 to 4 in its middle row, so its last two pixels
                // fall on the next glyph's columns 0 and 1.
                x += glyph.Width;
            } else {
                // Just the outline is drawn: first and last row, first and last column. At height
                // 3 and width 4 that leaves columns 1 and 2 of row 1 dark.
                for (int row = 0; !glyphPass && row < height; ++row)
                    for (int col = 0; col < boxWidth; ++col)
                        if (row == 0 || row == height - 1 || col == 0 || col == boxWidth - 1)
                            square(x + col, row, TextPreviewView::MissingColour.rgb());
                x += boxWidth;
            }
        }
    }
    return image;
}

// The first pixel where the two differ, or nothing.
std::string firstDifference(const QImage& shown, const QImage& expected)
{
    // Sizes are compared first because the loops below read both images at the same coordinates.
    // An empty result means the images are equal.
    if (shown.size() != expected.size())
        return "size " + std::to_string(shown.width()) + "x" + std::to_string(shown.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

class TextPreview : public testing::Test {
protected:
    void SetUp() override
    {
        mainWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
        // The font is loaded before the preview exists, so the window must read the document as it
        // stands when it is built and not just wait for a change.
        editor.loadFont(previewFont());
        preview = std::make_unique<TextPreviewWindow>(editor, commands, &mainWindow);
        preview->showAndRaise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    }

    // Types the text as the user does; characters without a key of their own come with their text.
    void typeText(const QString& text)
    {
        QLineEdit* field = preview->textField();
        // Select all and Backspace empty the field first, so the new text replaces the old one. A
        // failed ASSERT in this helper leaves the helper alone; the calling test goes on.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
        ASSERT_EQ(field->text(), text);
    }

    static void typeNumber(QSpinBox* box, int value)
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // The digits replace the selected number. Without the selection, typing 3 into a box
        // showing 2 would not give 3.
        QTest::keyClicks(box, QString::number(value));
        ASSERT_EQ(box->value(), value);
    }

    QImage shown() const
    {
        // Layout changes and repaints may still be queued after an edit; they are delivered before
        // the view is grabbed. The conversion gives both images the same pixel format for the
        // comparison.
        QApplication::processEvents();
        return preview->view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void expectShows(const QString& text, int scale, int spaceWidth) const
    {
        // The expected image takes the size of the grabbed one, so wherever the view is larger
        // than the line, the rest must be black. A wrong view size does not show here; the tests
        // that check the height and size hint look at that.
        const QImage image = shown();
        EXPECT_EQ(firstDifference(image, expectedLine(editor.font(), text, scale, spaceWidth, image.size())), "");
    }

    // The centre of a font pixel of the line, in the view's coordinates.
    QPoint pixelCentre(int col, int row) const
    {
        // Half a scale moves the point from the square's corner to its middle. At scale 3, column
        // 4 gives the margin plus 12 plus 1; at scale 1 the half is 0.
        const int scale = preview->view()->scale();
        return {TextPreviewView::Margin + col * scale + scale / 2, TextPreviewView::Margin + row * scale + scale / 2};
    }

    // The preview's only source: every change reaches it through the model's signals.
    FontEditor editor;
    // The order of these members matters: files, documents and commands are built from the members
    // above them. The preview comes last, so it is destroyed before the main window, its parent,
    // which would otherwise delete it first and leave the unique_ptr to delete it again.
    DocumentFiles files{editor};
    DocumentCommands documents{editor, files};
    EditorCommands commands{editor, documents};
    QWidget mainWindow;
    std::unique_ptr<TextPreviewWindow> preview;
};

TEST_F(TextPreview, OpensAsAToolWindowWithTheFirstSettingsAndTheFocusInTheTextField)
{
    EXPECT_EQ(shownTitle(preview.get()), Texts::PreviewTitle);
    EXPECT_EQ(preview->windowType(), Qt::Tool);
    EXPECT_EQ(preview->parentWidget(), &mainWindow);
    EXPECT_EQ(preview->textField()->text(), Texts::PreviewFirstText);
    EXPECT_EQ(preview->scaleBox()->value(), 2);
    EXPECT_EQ(preview->scaleBox()->minimum(), 1);
    EXPECT_EQ(preview->scaleBox()->maximum(), 8);
    EXPECT_EQ(preview->spaceBox()->value(), 4);
    EXPECT_EQ(preview->spaceBox()->minimum(), 0);
    EXPECT_EQ(preview->spaceBox()->maximum(), 16);
    EXPECT_EQ(preview->view()->scale(), 2);
    EXPECT_EQ(preview->view()->spaceWidth(), 4);
    EXPECT_EQ(preview->view()->text(), Texts::PreviewFirstText);

    // QApplication::focusWidget is null while no window of the application is active, so
    // activation is awaited before the focus is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview.get()));
    EXPECT_EQ(QApplication::focusWidget(), preview->textField());
    // Typing goes into the text field straight away.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), "!");
    EXPECT_EQ(preview->view()->text(), Texts::PreviewFirstText + "!");

    for (const auto& [text, buddy] : {std::pair{Texts::PreviewTextLabel, static_cast<QWidget*>(preview->textField())},
                                      std::pair{Texts::PreviewScaleLabel, static_cast<QWidget*>(preview->scaleBox())},
                                      std::pair{Texts::PreviewSpaceLabel, static_cast<QWidget*>(preview->spaceBox())}}) {
        // The label is searched for by text and buddy together: a label with the right words tied
        // to another field must not count.
        bool found = false;
        for (const QLabel* label : preview->findChildren<QLabel*>())
            found = found || (label->text() == text && label->buddy() == buddy);
        EXPECT_TRUE(found) << text.toStdString();
        EXPECT_FALSE(buddy->accessibleName().isEmpty()) << text.toStdString();
    }
}

TEST_F(TextPreview, OpeningAgainRaisesTheWindowAndGivesTheTextFieldTheFocusBack)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview.get()));
    // The focus is moved away first, otherwise the check after showAndRaise would pass without it
    // doing anything.
    QTest::keyClick(preview->textField(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), preview->scaleBox());
    preview->showAndRaise();
    EXPECT_EQ(QApplication::focusWidget(), preview->textField());

    preview->close();
    ASSERT_FALSE(preview->isVisible());
    preview->showAndRaise();
    EXPECT_TRUE(preview->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview.get()));
    EXPECT_EQ(QApplication::focusWidget(), preview->textField());
    EXPECT_EQ(preview->textField()->text(), Texts::PreviewFirstText);
}

TEST_F(TextPreview, SetsTheTextAsTheGameWould)
{
    struct Case {
        const char* name;
        QString text;
        int spaceWidth;
    };
    // The widths to trace these with are A 4, B 3, l 2, '!' 0 and W 16. In "BA" the A starts at
    // column 3, where B's middle row still lights columns 3 and 4. In "A!B" both '!' and B start
    // at column 4.
    const Case cases[] = {
        {"one glyph", QStringLiteral("A"), 4},
        {"each glyph follows the width of the one before", QStringLiteral("lAl"), 4},
        {"pixels past the width overlap the next glyph", QStringLiteral("BA"), 4},
        {"a glyph of width 0 lies under the next one", QStringLiteral("A!B"), 4},
        {"all sixteen columns are drawn", QStringLiteral("WA"), 4},
        {"a space advances by its width", QStringLiteral("A A"), 5},
        {"a space of width 0", QStringLiteral("A A"), 0},
        {"a missing glyph is a box of the space's width", QStringLiteral("AЖB"), 5},
        {"a box never vanishes with a narrow space", QStringLiteral("Ж Ж"), 0},
        {"a glyph reaching into a box stays lit", QStringLiteral("BЖ"), 3},
        {"nothing to set", QString(), 4},
    };
    // Scale 1 shows errors of a single pixel; scale 3 shows a position that was not multiplied or
    // a square of the wrong size.
    for (const int scale : {1, 3})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            typeText(c.text);
            typeNumber(preview->scaleBox(), scale);
            typeNumber(preview->spaceBox(), c.spaceWidth);
            expectShows(c.text, scale, c.spaceWidth);
        }
}

TEST_F(TextPreview, PaintingAPartShowsWhatTheWholeShowsThere)
{
    // Scrolling repaints strips that start and end inside a font pixel.
    typeText(QStringLiteral("WAB lЖ"));
    typeNumber(preview->scaleBox(), 3);
    // The full picture is the reference for the parts, so this test checks that partial painting
    // agrees with it, not that the picture itself is right.
    const QImage whole = shown();
    for (const QRect part : {QRect(0, 0, 5, 5), QRect(9, 10, 7, 4), QRect(20, 8, 31, 11), QRect(50, 0, 1, 30)}) {
        SCOPED_TRACE(std::to_string(part.x()) + "," + std::to_string(part.y()));
        QImage image(whole.size(), QImage::Format_RGB32);
        // Blue marks what the painting left alone. Outside the part it must still be there, and
        // inside it the pixels must match the whole picture.
        image.fill(Qt::blue);
        // The region's corner goes to the offset given.
        preview->view()->render(&image, part.topLeft(), QRegion(part));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), part.contains(x, y) ? whole.pixel(x, y) : QColor(Qt::blue).rgb())
                    << x << "," << y;
    }
}

TEST_F(TextPreview, EveryCharacterWithoutAGlyphIsOneBox)
{
    // A tab or a character outside the basic plane can only be pasted into the field.
    const QString text = QStringLiteral("A\tB") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("l\u00A0A");
    QApplication::clipboard()->setText(text);
    QTest::keyClick(preview->textField(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(preview->textField(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(preview->textField()->text(), text);
    // Three boxes are expected: the tab, the emoji, which is two UTF-16 units but one character,
    // and the no-break space, which must not pass for a space.
    expectShows(text, 2, 4);
}

TEST_F(TextPreview, FollowsTheDocumentAfterEachChange)
{
    typeText(QStringLiteral("AB A"));
    typeNumber(preview->scaleBox(), 3);
    expectShows(QStringLiteral("AB A"), 3, 4);

    // Column 15 lies far past A's width of 4, so the new pixel of the first A shows beyond the
    // start of the second one.
    editor.editGlyphs(QString(), {GlyphA}, [](FontDocument& font, int glyph) { return font.setPixel(glyph, 0, 15, true); });
    expectShows(QStringLiteral("AB A"), 3, 4);

    // B grows from 3 to 9 columns, so the last A moves from column 4 + 3 + 4 = 11 to column 17.
    editor.editGlyphs(QString(), {GlyphB}, [](FontDocument& font, int glyph) { return font.setWidth(glyph, 9); });
    expectShows(QStringLiteral("AB A"), 3, 4);

    // A taller font shows rows that were below it, and the line grows to show them.
    editor.setHeight(5);
    expectShows(QStringLiteral("AB A"), 3, 4);
    // Five rows at scale 3 need 15 pixels and a margin above and below. The view may be taller,
    // hence no exact comparison.
    EXPECT_GE(preview->view()->height(), 2 * TextPreviewView::Margin + 5 * 3);

    // The font as it was, as an undo puts it back.
    editor.undo();
    ASSERT_EQ(editor.font().FontHeight(), 3);
    expectShows(QStringLiteral("AB A"), 3, 4);

    // A whole new font, as a load puts it in place.
    editor.loadFont(previewFont());
    expectShows(QStringLiteral("AB A"), 3, 4);

    // At height 0 the font has no rows to draw, so the view must be black throughout and the
    // painting must cope with an empty line.
    editor.setHeight(0);
    expectShows(QStringLiteral("AB A"), 3, 4);
}

// A click is decided by the glyph's width, not by lit pixels. In "BA" column 4 is lit by B, but A
// owns columns 3 to 6 and is chosen. A glyph of width 0 owns no column, so it cannot be clicked.
TEST_F(TextPreview, AClickMakesTheGlyphUnderItCurrentAndNothingElse)
{
    struct Case {
        const char* name;
        QString text;
        int col;
        int row;
        int glyph;
    };
    // Columns in font pixels from the start of the line; A is 4 wide, B 3, a space 4, a box 4.
    const Case cases[] = {
        {"a glyph", QStringLiteral("A"), 1, 1, GlyphA},
        {"its last column", QStringLiteral("AB"), 3, 0, GlyphA},
        {"the second of two identical letters", QStringLiteral("lAA"), 2 + 4, 2, GlyphA},
        {"the first column of the next glyph", QStringLiteral("AB"), 4, 2, GlyphB},
        {"a pixel reaching past its glyph's width", QStringLiteral("BA"), 4, 1, GlyphA},
        {"a glyph after a space", QStringLiteral("A B"), 8, 0, GlyphB},
        {"a space", QStringLiteral("A B"), 5, 1, NoGlyph},
        {"a missing glyph", QStringLiteral("AЖB"), 5, 1, NoGlyph},
        {"below the line", QStringLiteral("A"), 1, 3, NoGlyph},
        {"past the end", QStringLiteral("A"), 4, 1, NoGlyph},
        {"a glyph of width 0", QStringLiteral("!"), 0, 0, NoGlyph},
    };
    // W is in none of the texts: a click that names no glyph leaves it current.
    QSignalSpy chosen(&editor, &FontEditor::currentGlyphChanged);
    for (const int scale : {1, 3})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            typeText(c.text);
            typeNumber(preview->scaleBox(), scale);
            // W is made current again before each click, so a glyph left over from the case before
            // cannot pass for a result. The spy is cleared afterwards because this call may emit
            // the signal itself.
            editor.setCurrentGlyph(GlyphW);
            chosen.clear();
            QTest::mouseClick(preview->view(), Qt::LeftButton, {}, pixelCentre(c.col, c.row));
            EXPECT_EQ(editor.currentGlyph(), c.glyph == NoGlyph ? GlyphW : c.glyph);
            EXPECT_EQ(chosen.count(), c.glyph == NoGlyph ? 0 : 1);
        }

    typeText(QStringLiteral("A"));
    editor.setCurrentGlyph(GlyphW);
    QTest::mouseClick(preview->view(), Qt::RightButton, {}, pixelCentre(1, 1));
    // One pixel left of the line's start, in the margin: a column rounded towards zero would
    // wrongly give column 0 and choose A.
    QTest::mouseClick(preview->view(), Qt::LeftButton, {}, QPoint(TextPreviewView::Margin - 1, pixelCentre(1, 1).y()));
    EXPECT_EQ(editor.currentGlyph(), GlyphW);
}

TEST_F(TextPreview, TheLineScrollsSidewaysButNeverUpAndDown)
{
    // All glyphs get the width 255, the largest a byte holds, which makes the line far wider than
    // the window.
    std::vector<int> all(GlyphCount);
    std::iota(all.begin(), all.end(), 0);
    editor.editGlyphs(QString(), all, [](FontDocument& font, int glyph) { return font.setWidth(glyph, 255); });
    editor.setHeight(16);
    typeNumber(preview->scaleBox(), 8);
    QApplication::processEvents();

    // The first text: 46 glyphs and 9 spaces.
    const QSize line(2 * TextPreviewView::Margin + (46 * 255 + 9 * 4) * 8, 2 * TextPreviewView::Margin + 16 * 8);
    EXPECT_EQ(preview->view()->sizeHint(), line);
    // The viewport must be as tall as the line at the largest scale and a height of 16, so nothing
    // is left to scroll vertically.
    EXPECT_GE(preview->scrollArea()->viewport()->height(), line.height());
    EXPECT_EQ(preview->view()->width(), line.width());
    EXPECT_GT(preview->scrollArea()->horizontalScrollBar()->maximum(), 0);

    // A text too long to preview is cut in the field, not drawn to no end.
    typeText(QString(TextPreviewView::MaxCharacters, QLatin1Char('A')));
    // typeText has already asserted that a text of exactly the maximum length fits; these four
    // further characters must be dropped.
    QTest::keyClicks(preview->textField(), "AAAA");
    EXPECT_EQ(preview->textField()->text().size(), TextPreviewView::MaxCharacters);
}

TEST_F(TextPreview, LitPixelsHaveTheMatrixColour)
{
    EXPECT_EQ(TextPreviewView::DefaultLitColour, TiLedMatrix().IndicatorActiveColor());
    EXPECT_EQ(preview->view()->litColour(), TiLedMatrix().IndicatorActiveColor());
    preview->view()->setLitColour(Qt::yellow);
    typeText(QStringLiteral("A"));
    const QImage image = shown();
    // A's top row is 0x6000, so column 1 is lit and must take the new colour.
    EXPECT_EQ(image.pixel(pixelCentre(1, 0)), QColor(Qt::yellow).rgb());
}

} // namespace
