#include "TForm1.h"

#include "DocumentCommands.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>

namespace {

// One local font file, by the pattern the file dialogs offer; anything else is not for us.
QString droppedFontFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String("DAT"), Qt::CaseInsensitive) == 0 ? path : QString();
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFontFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString path = droppedFontFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has ended: a question box inside it would keep the dragging program waiting.
    QMetaObject::invokeMethod(this, [this, path] { Documents.openFile(this, path); }, Qt::QueuedConnection);
}
