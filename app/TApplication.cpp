#include "TApplication.h"

#include "PixelArtIcon.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include <exception>

// The installed icon's own pixels, compiled in: read from a file, the icon would make Qt look
// through its image format plugins before the first window can show.
#include "org.dravik.FontEditor.xpm"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setDesktopFileName(QStringLiteral("org.dravik.FontEditor"));
    setApplicationVersion(QStringLiteral(DRAVIK_VERSION));
    setWindowIcon(pixelArtIcon(QPixmap(org_dravik_FontEditor)));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

void TApplication::ShowException(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, applicationDisplayName(), message, QMessageBox::Ok);
    box.exec();
}
