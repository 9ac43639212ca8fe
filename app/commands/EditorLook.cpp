/*
 * Gives a window fixed light grey surfaces, black text and one font, whatever colours the desktop
 * uses.
 */
#include "EditorLook.h"

#include "WindowFonts.h"

#include <QPalette>
#include <QWidget>

QColor EditorLook::faceColour()
{
    return {0xF0, 0xF0, 0xF0};
}

QColor EditorLook::litColour()
{
    return {0, 255, 0};
}

void EditorLook::applyTo(QWidget& window)
{
    // Starting from the window's own palette keeps the colours of the roles not set below.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, faceColour());
    palette.setColor(QPalette::Button, faceColour());
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    window.setPalette(palette);
    window.setFont(windowFont(QStringLiteral("MS Sans Serif"), 11));
}
