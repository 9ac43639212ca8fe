#pragma once

#include <QString>

// The text as a window title shows it unchanged: Qt reads "[*]" in a title as the place of its
// modified mark, and doubled it stands for itself.
inline QString literalTitle(QString text)
{
    text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return text;
}
