/*
 * Drives the preview through the main window: F2 opens it, painting, undo and the width slider
 * must change what it draws, and a click in it must select a glyph in the main window's list.
 * SetUp loads a font with a blank A and shows "AA" at scale 1, so the tests can read single pixels
 * of the grabbed view.
 */
#include "ShownTitle.h"
#include "TForm1.h"
#include "Texts.h"
#include "TextPreviewView.h"
#include "TextPreviewWindow.h"
#include "TiLedMatrix.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

namespace {

constexpr int CapitalA = 'A' - FirstCode;

// The preview window opened from the main window, following what the user does there.
class TextPreviewInWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        FontDocument font = sampleFont(6);
        // A starts blank and 6 wide, so a lit pixel in the preview can come from nothing but the
        // test's own painting.
        font.setGlyph(CapitalA, GlyphRecord{});
        font.setWidth(CapitalA, 6);
        loadFontFile(writeFont(font));
        QTest::keyClick(window->FontMatrixList, Qt::Key_F2);
        ASSERT_NE(workbench->textPreview(), nullptr);
        preview = workbench->textPreview();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
        preview->textField()->setText(QStringLiteral("AA"));
        // At scale 1 a font pixel is one view pixel, which is why previewLit adds col and row to
        // the margin without multiplying.
        preview->scaleBox()->setValue(1);
        // The preview was opened last; the main window is made active again before the tests send
        // it keys and clicks.
        ASSERT_TRUE(reactivateWindow());
    }

    // Whether the preview shows a lit pixel of the font at (col, row) of the line.
    bool previewLit(int col, int row) const
    {
        const QImage shown = preview->view()->grab().toImage();
        const QPoint at(TextPreviewView::Margin + col, TextPreviewView::Margin + row);
        return shown.pixelColor(at) == window->iLedMatrix->IndicatorActiveColor();
    }

    TextPreviewWindow* preview = nullptr;
};

TEST_F(TextPreviewInWindow, F2OpensItWithTheFocusInTheTextFieldAndAgainRaisesTheSameWindow)
{
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->parentWidget(), window);
    EXPECT_TRUE(preview->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(shownTitle(preview), Texts::PreviewTitle + QStringLiteral(" {FONT.DAT}"));
    QTest::keyClick(window->FontMatrixList, Qt::Key_F2);
    EXPECT_EQ(workbench->textPreview(), preview);
    EXPECT_EQ(preview->focusWidget(), preview->textField());
}

TEST_F(TextPreviewInWindow, FollowsAPaintedCellAndItsUndo)
{
    window->FontMatrixList->setCurrentRow(CapitalA);
    EXPECT_FALSE(previewLit(2, 1));
    EXPECT_FALSE(previewLit(6 + 2, 1));
    // clickPixel takes the row first and previewLit the column first, so (1, 2) here is (2, 1)
    // there.
    clickPixel(Qt::LeftButton, 1, 2);
    EXPECT_TRUE(previewLit(2, 1));
    EXPECT_TRUE(previewLit(6 + 2, 1));  // the second A, one width further

    QTest::keyClick(window->FontMatrixList, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(previewLit(2, 1));
    EXPECT_FALSE(previewLit(6 + 2, 1));
}

TEST_F(TextPreviewInWindow, FollowsTheWidthSlider)
{
    window->FontMatrixList->setCurrentRow(CapitalA);
    clickPixel(Qt::LeftButton, 0, 0);
    // Column 6 is column 0 of the second A. One step of the slider makes A 7 wide, so that pixel
    // must move to column 7.
    ASSERT_TRUE(previewLit(6, 0));
    window->iSlider->setFocus();
    QTest::keyClick(window->iSlider, Qt::Key_Right);
    EXPECT_FALSE(previewLit(6, 0));
    EXPECT_TRUE(previewLit(7, 0));
}

TEST_F(TextPreviewInWindow, AClickOnACharacterSelectsItsGlyph)
{
    preview->textField()->setText(QStringLiteral("!A"));
    // Glyph 0 is '!', the first character of the text. One column past its width is column 1 of A,
    // safely inside A's six.
    const int bangWidth = window->Editor.font().glyph(0).Width;
    const QPoint onA(TextPreviewView::Margin + bangWidth + 1, TextPreviewView::Margin + 1);
    QTest::mouseClick(preview->view(), Qt::LeftButton, {}, onA);
    EXPECT_EQ(window->FontMatrixList->currentRow(), CapitalA);
    EXPECT_TRUE(window->FontMatrixList->currentItem()->isSelected());
    EXPECT_EQ(window->iSlider->Position(), 6.0);
}

} // namespace
