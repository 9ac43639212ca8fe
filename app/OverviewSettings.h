#pragma once

#include <QSettings>

// The overview's choices that outlive a run: its scale and the gap of "Автоширина". In the ini
// format so that tests can point QSettings::setPath at a folder of their own.
inline QSettings overviewSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("dravik"), QStringLiteral("font-editor"));
}
