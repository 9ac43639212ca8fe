/*
 * Compares the icons an ExtensionIconStyle gives with those of a Fusion style created beside it,
 * as rendered pixels, so no stored picture is needed. Both tool-bar arrows run through the
 * direction cases and a list of sizes, and one title-bar icon then stands for the rest.
 */
#include "ExtensionIconStyle.h"

#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The bars' arrows are Fusion's own, at every size and in either direction, with or without an
// option to tell the direction.
TEST(ExtensionIconStyle, GivesTheBarsFusionsOwnArrows)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    const ExtensionIconStyle style;
    for (const auto arrow : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        // An empty direction means that both styles get a null option, which is a different call
        // from one whose option says left to right.
        for (const std::optional<Qt::LayoutDirection> direction : {std::optional<Qt::LayoutDirection>(), std::optional(Qt::LeftToRight), std::optional(Qt::RightToLeft)}) {
            SCOPED_TRACE(testing::Message() << arrow << " " << (direction ? int(*direction) : -1));
            QStyleOption option;
            if (direction)
                option.direction = *direction;
            const QStyleOption* given = direction ? &option : nullptr;
            const QIcon expected = fusion->standardIcon(arrow, given);
            const QIcon icon = style.standardIcon(arrow, given);
            // Two null icons would have equal sizes and equal empty images, so the comparisons
            // mean something only after this.
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
            for (const QSize size : {QSize(5, 5), QSize(8, 8), QSize(10, 10), QSize(12, 12), QSize(16, 16), QSize(20, 20), QSize(32, 32), QSize(48, 48)}) {
                SCOPED_TRACE(size.width());
                EXPECT_EQ(icon.pixmap(size).toImage(), expected.pixmap(size).toImage());
            }
        }
    }
    // Everything else the style gives is Fusion's.
    EXPECT_EQ(style.standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(16, 16).toImage(),
              fusion->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(16, 16).toImage());
}

} // namespace
