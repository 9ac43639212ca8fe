#include "TiSlider.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The width slider's range and name as the main window sets them; the arrow step is not the
// default 1, so that reading it back proves it comes from the slider.
void setUpAsInWindow(TiSlider& slider)
{
    slider.SetPositionMin(1);
    slider.SetPositionMax(16);
    slider.SetKeyArrowStepSize(0.5);
    slider.SetPosition(3);
    slider.setAccessibleName(QStringLiteral("Glyph width"));
}

TEST(TiSliderAccessible, AnswersAsANamedSliderWithItsRangeAndPosition)
{
    TiSlider slider;
    setUpAsInWindow(slider);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Glyph width"));

    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value, accessible->interface_cast(QAccessible::ValueInterface));
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 3);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 1);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 16);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.5);

    // A range changed later is what the next query reads, not a copy taken at creation.
    slider.SetPositionMax(12);
    slider.SetPosition(9);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 12);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 9);
}

TEST(TiSliderAccessible, SettingTheValueMovesThePositionLikeTheUserAndClamps)
{
    TiSlider slider;
    setUpAsInWindow(slider);
    std::vector<double> seen;
    slider.OnPositionChange = [&seen](TiSlider* sender) { seen.push_back(sender->Position()); };
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_NE(accessible, nullptr);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);

    value->setCurrentValue(7.6);
    EXPECT_DOUBLE_EQ(slider.Position(), 7.6);
    value->setCurrentValue(40);
    EXPECT_DOUBLE_EQ(slider.Position(), 16);
    // Already at the top, and then not a number: neither moves the slider or reports a change.
    value->setCurrentValue(16);
    value->setCurrentValue(QStringLiteral("not a number"));
    EXPECT_DOUBLE_EQ(slider.Position(), 16);
    EXPECT_EQ(seen, (std::vector<double>{7.6, 16}));
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 16);
}

} // namespace
