#include "app/TApplication.h"

#include <QFont>
#include <QIcon>
#include <QMessageBox>

#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The resources live in a static library: without this the linker leaves them out of the program.
    Q_INIT_RESOURCE(resources);
    setDesktopFileName(QStringLiteral("org.dravik.FontEditor"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/org.dravik.FontEditor.xpm")));
    // Without an alias fontconfig falls back to a much wider face and the captions overflow.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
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
