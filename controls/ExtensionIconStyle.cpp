/*
 * Answers requests for the two tool bar extension arrows from icons loaded on first use and kept
 * in the style object. Other icons, and arrows that could not be loaded, go to the proxied style's
 * own look-up.
 */
#include "ExtensionIconStyle.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include <initializer_list>

namespace {

// Where Qt's common style keeps the arrows, and at which sizes.
const QString ArrowFolder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

// Builds one icon out of a picture per size, so that QIcon can choose the closest. It is all or
// nothing: a single unreadable size gives a null icon, which sends the caller to its fallback and
// makes the next request try again.
QIcon pngIcon(const QString& name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        QImageReader reader(ArrowFolder + name + QString::number(size) + QStringLiteral(".png"), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

ExtensionIconStyle::ExtensionIconStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}

QIcon ExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    QIcon* arrows = nullptr;
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        // Mirrored as the common style decides it.
        const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        // Each direction has its own cached icon, so widgets of both directions can share the
        // style.
        arrows = rightToLeft ? &leftArrows_ : &rightArrows_;
        if (arrows->isNull())
            *arrows = pngIcon(rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-"), {8, 16, 32});
    } else if (icon == SP_ToolBarVerticalExtensionButton) {
        arrows = &downArrows_;
        if (arrows->isNull())
            *arrows = pngIcon(QStringLiteral("toolbar-ext-v-"), {5, 10, 20});
    }
    // Should a Qt keep them elsewhere, its own look-up.
    return !arrows || arrows->isNull() ? QProxyStyle::standardIcon(icon, option, widget) : *arrows;
}
