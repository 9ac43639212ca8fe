/*
 * Works the main window's width and height sliders with mouse, key and wheel events, and compares
 * the slider's position, the font in the editor and the caption in Label2. The width belongs to
 * the selected glyph, the height to the whole font. Most tests therefore start from a loaded font
 * of height 12 with 'A' selected, and the last one runs with no font loaded.
 */
#include "TForm1.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <cmath>

namespace {

// The glyph table starts at FirstCode, so a character's index is its code less that.
constexpr int CapitalA = 'A' - FirstCode;

class SizeSliders : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        loadFontFile(writeFont(sampleFont(12)));
        window->FontMatrixList->setCurrentRow(CapitalA);
    }

    // Drags a slider's pointer by a distance along its scale, as the user does with the mouse.
    void drag(TiSlider* slider, double units)
    {
        // Pressing on the pointer's own centre makes the pointer's travel equal the mouse's. The
        // distance is rounded to whole pixels, so the end may miss the wanted value by up to half
        // a pixel.
        const QPoint from = slider->pointerCentre(slider->Position()).toPoint();
        const double pixels = units * slider->pixelsPerUnit();
        const QPoint by = slider->Orientation() == TiSlider::TOrientation::Horizontal
                              ? QPoint(int(std::lround(pixels)), 0)
                              : QPoint(0, int(std::lround(pixels)));
        QTest::mousePress(slider, Qt::LeftButton, {}, from);
        QTest::mouseMove(slider, from + by);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, from + by);
    }
};

TEST_F(SizeSliders, DraggingTheWidthToAFractionStoresTheWholeNumber)
{
    const double start = window->iSlider->Position();
    // Aims at 7.6, where rounding would give 8, so a result of 7 shows that the fraction is cut
    // off. The target is far enough from both 7 and 8 to bear the pixel rounding.
    drag(window->iSlider, 7.6 - start);
    EXPECT_EQ(window->iSlider->Position(), 7.0);
    EXPECT_EQ(window->Editor.font().FontTable()[CapitalA].Width, 7);
    EXPECT_EQ(window->Label2->text(), QStringLiteral("7x12"));
    // The next glyph is compared with a fresh sample font: only the selected one may change.
    EXPECT_EQ(window->Editor.font().FontTable()[CapitalA + 1].Width, sampleFont(12).FontTable()[CapitalA + 1].Width);
}

TEST_F(SizeSliders, DraggingPastTheEndsGivesTheBounds)
{
    // The scale runs from 1 to 16, so 40 units overshoot it from any start; the way back aims at
    // 16 - 40 = -24 and stops at 1.
    drag(window->iSlider, 40);
    EXPECT_EQ(window->Editor.font().FontTable()[CapitalA].Width, 16);
    drag(window->iSlider, -40);
    EXPECT_EQ(window->Editor.font().FontTable()[CapitalA].Width, 1);
    drag(window->iSliderY, 40);  // down the reversed scale raises the height
    EXPECT_EQ(window->Editor.font().FontHeight(), 16);
}

TEST_F(SizeSliders, KeysSetTheWidthOfTheSelectedGlyph)
{
    struct Case {
        double from;
        Qt::Key key;
        int width;
    };
    // Page and Home/End keys jump to a bound, arrows step by one, and a step up from 16 stays at
    // 16.
    const Case cases[] = {{9, Qt::Key_PageUp, 16}, {9, Qt::Key_PageDown, 1}, {9, Qt::Key_Home, 1},
                          {9, Qt::Key_End, 16},    {9, Qt::Key_Right, 10},   {9, Qt::Key_Left, 8},
                          {9, Qt::Key_Up, 10},     {9, Qt::Key_Down, 8},     {16, Qt::Key_Right, 16}};
    window->iSlider->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(QTest::toString(c.key));
        // Each case sets its own start, so none depends on the width the last one left.
        window->iSlider->SetPosition(c.from);
        QTest::keyClick(window->iSlider, c.key);
        EXPECT_EQ(window->Editor.font().FontTable()[CapitalA].Width, c.width);
        EXPECT_EQ(window->Label2->text(), QString::number(c.width) + QStringLiteral("x12"));
    }
}

TEST_F(SizeSliders, HeightFollowsItsSliderAndLeavesTheRowsAlone)
{
    const auto rowsBefore = window->Editor.font().FontTable();
    window->iSliderY->setFocus();
    QTest::keyClick(window->iSliderY, Qt::Key_Up);
    EXPECT_EQ(window->Editor.font().FontHeight(), 13);
    EXPECT_EQ(window->Label2->text(), QString::number(window->Editor.font().FontTable()[CapitalA].Width) + QStringLiteral("x13"));
    // An angle of -120 is one notch of a common wheel, turned towards the user; it takes the
    // height from 13 back to 12.
    QWheelEvent wheel(QPointF(10, 10), window->iSliderY->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->iSliderY, &wheel);
    EXPECT_EQ(window->Editor.font().FontHeight(), 12);
    EXPECT_EQ(window->Editor.font().FontTable(), rowsBefore);
}

TEST_F(SizeSliders, SettingTheCurrentPositionRunsNoHandler)
{
    // A width the slider cannot show: a handler run by the slider would store the clamped one.
    window->Editor.editGlyphs(QString(), {CapitalA}, [](FontDocument& font, int glyph) { return font.setWidth(glyph, 99); });
    // Set after the edit, so that only a handler run by the two calls below could replace it.
    window->Label2->setText(QStringLiteral("untouched"));
    window->iSlider->SetPosition(window->iSlider->Position());
    window->iSliderY->SetPosition(window->iSliderY->Position());
    EXPECT_EQ(window->Label2->text(), QStringLiteral("untouched"));
    EXPECT_EQ(window->Editor.font().FontTable()[CapitalA].Width, 99);
}

using SizeSlidersWithoutAFont = WindowFixture;

// With no font loaded, the width slider still cuts 4.5 to 4 and updates the caption, but no glyph
// takes the width; the height is stored all the same.
TEST_F(SizeSlidersWithoutAFont, WidthOnlyCaptionsAndHeightStores)
{
    window->iSlider->SetPosition(4.5);
    EXPECT_EQ(window->iSlider->Position(), 4.0);
    EXPECT_EQ(window->Label2->text(), QStringLiteral("4x10"));
    window->iSliderY->SetPosition(3);
    EXPECT_EQ(window->Label2->text(), QStringLiteral("4x3"));
    EXPECT_EQ(window->Editor.font().FontHeight(), 3);
    for (const GlyphRecord& glyph : window->Editor.font().FontTable())
        ASSERT_EQ(glyph.Width, 0);
}

} // namespace
