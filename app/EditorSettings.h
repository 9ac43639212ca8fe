#pragma once

#include <QSettings>

// The editor's choices that outlive a run: the overview's scale and the gap of "Автоширина", the
// canvas's zoom. In the ini format so that tests can point QSettings::setPath at a folder of their own.
inline QSettings editorSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("dravik"), QStringLiteral("font-editor"));
}
