/*
 * Adds the overview window and the current glyph's operations to the glyph menu, and opens that
 * window on request. The entries are placed before TextPreviewAction and ImportAction, so both
 * need to be in the menu first.
 */
#include "TForm1.h"

#include "FontOverviewWindow.h"
#include "GlyphOperationActions.h"
#include "Texts.h"
#include "WindowAction.h"
#include "TiLedMatrix.h"

#include <QAction>
#include <QMenu>

void TForm1::addOverviewEntries()
{
    OverviewAction = windowAction(this, Texts::OverviewTitle, {QKeySequence(Qt::Key_F3)});
    connect(OverviewAction, &QAction::triggered, this, &TForm1::openOverview);

    CurrentGlyphOperations = new GlyphOperationActions(
        Editor, Settings, this,
        [this]() -> std::vector<int> {
            if (Editor.currentGlyph() < 0)
                return {};
            // A stroke under way is a step of its own before the operation.
            endPainting();
            return {Editor.currentGlyph()};
        },
        GlyphOperationActions::Which::AddedWithOverview);
    connect(CurrentGlyphOperations, &GlyphOperationActions::logLine, this, &TForm1::AppendToLog);

    // After the flips, before the other windows.
    QMenu operations;
    // This menu only collects the actions in order; it dies with this function, so it must not own
    // them.
    CurrentGlyphOperations->addTo(&operations);
    GlyphMenu->insertActions(TextPreviewAction, operations.actions());
    GlyphMenu->insertSeparator(TextPreviewAction);
    GlyphMenu->insertAction(ImportAction, OverviewAction);
}

void TForm1::openOverview()
{
    // Built only while there is none, so the log connection is made once per window.
    if (!Overview) {
        Overview = new FontOverviewWindow(Editor, Settings, this);
        Settings.writeWhenClosed(Overview);
        Overview->setLitColour(iLedMatrix->IndicatorActiveColor());
        connect(Overview, &FontOverviewWindow::logLine, this, &TForm1::AppendToLog);
    }
    Overview->showAndRaise();
}
