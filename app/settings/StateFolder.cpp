#include "StateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString stateHome()
{
#ifdef Q_OS_WIN
    // Local application data: kept on this machine, never carried along with a roaming profile.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    // Qt 6.4 knows no state location; the base directory specification says: a relative value
    // is to be ignored.
    const QString home = qEnvironmentVariable("XDG_STATE_HOME");
    if (!home.isEmpty() && QDir::isAbsolutePath(home))
        return home;
    return QDir::homePath() + QStringLiteral("/.local/state");
#endif
}

} // namespace

QString editorStateFolder()
{
    const QString home = stateHome();
    const QString folder = QDir(home).filePath(QStringLiteral("dravik"));
    // Made private from the start: the copies hold the user's unsaved work.
    if (!QFileInfo::exists(folder) && QDir().mkpath(home))
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}
