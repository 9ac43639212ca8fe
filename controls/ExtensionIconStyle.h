#pragma once

#include <QIcon>
#include <QProxyStyle>

// Qt's Fusion style, whose tool bars and menu bars get the arrows of their extension buttons
// without a look through the image format plugins: Qt reads those arrows from its resources with
// every plugin asked whether it knows PNG, which loaded them all, a third of the instructions of
// opening the first window with a menu bar. The arrows are Qt's own, read as PNG straight away.
class ExtensionIconStyle : public QProxyStyle {
public:
    ExtensionIconStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;

private:
    // Read once, for every bar of every window.
    mutable QIcon rightArrows_, leftArrows_, downArrows_;
};
