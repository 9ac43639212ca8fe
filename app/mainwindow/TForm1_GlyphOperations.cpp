#include "TForm1.h"

#include "GlyphClipboard.h"
#include "Texts.h"
#include "TiLedMatrix.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QListWidget>
#include <QMenu>

void TForm1::createGlyphMenu()
{
    GlyphMenu = new QMenu(this);
    GlyphMenu->addActions({CopyAction, PasteAction});
    GlyphMenu->addSeparator();
    GlyphMenu->addActions({ClearAction, InvertAction});
    GlyphMenu->addSeparator();
    GlyphMenu->addActions({ShiftUpAction, ShiftDownAction, ShiftLeftAction, ShiftRightAction});
    GlyphMenu->addSeparator();
    GlyphMenu->addActions({FlipHorizontallyAction, FlipVerticallyAction});
    GlyphMenu->addSeparator();
    GlyphMenu->addActions({TextPreviewAction, ImportAction, CharacterMapAction});
    addOverviewEntries();

    FontMatrixList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FontMatrixList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { GlyphMenu->popup(FontMatrixList->viewport()->mapToGlobal(at)); });
    // The right button paints on the matrix, so there the menu comes with Ctrl held.
    iLedMatrix->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == iLedMatrix && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton && press->modifiers() == Qt::ControlModifier) {
            GlyphMenu->popup(press->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::copyGlyph()
{
    const int glyph = Editor.currentGlyph();
    if (glyph < 0)
        return;
    QGuiApplication::clipboard()->setMimeData(glyphMimeData(Editor.font().glyph(glyph), Editor.font().FontHeight()));
}

void TForm1::pasteGlyph()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    editCurrentGlyph(Texts::PasteStep, [data](FontDocument& font, int glyph) { return pasteMimeData(font, glyph, data); });
}
