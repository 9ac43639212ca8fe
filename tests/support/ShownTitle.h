#pragma once

#include <QString>
#include <QWidget>

// A window's title as the window system shows it: Qt puts the modified mark "*" where "[*]"
// stands, or nothing while the window is unmodified, and "[*][*]" stands for "[*]" itself.
inline QString shownTitle(const QWidget* window)
{
    const QString placeholder = QStringLiteral("[*]");
    const QString title = window->windowTitle();
    QString shown;
    for (qsizetype at = 0; at < title.size();) {
        if (title.mid(at, 6) == placeholder + placeholder) {
            shown += placeholder;
            at += 6;
        } else if (title.mid(at, 3) == placeholder) {
            if (window->isWindowModified())
                shown += QLatin1Char('*');
            at += 3;
        } else {
            shown += title[at++];
        }
    }
    return shown;
}
