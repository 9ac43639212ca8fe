#pragma once

#include "app/EditorSettings.h"

#include <QSettings>

// The overview's choices that outlive a run, its scale and the gap of "Автоширина", among the
// editor's settings.
inline QSettings overviewSettings()
{
    return EditorSettings::file();
}
