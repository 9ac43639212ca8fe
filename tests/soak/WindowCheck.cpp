/*
 * Compares all that the window shows and holds with the model and describes the first difference,
 * or returns an empty string. It goes from the list and the selected glyph to the matrix, preview,
 * sliders and caption, then to the document, log and history. The selection comes first because
 * the expected pixels are taken from the selected glyph. Nothing is changed on either side, so it
 * can run after any action.
 */
#include "WindowCheck.h"

#include "TForm1.h"
#include "TiLedMatrix.h"
#include "TiSlider.h"
#include "FontFormat.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <sstream>

namespace {

int logLineCount(const QPlainTextEdit* log)
{
    // An empty document still has one block, so the block count alone would give 1 for an empty
    // log.
    return log->document()->isEmpty() ? 0 : log->document()->blockCount();
}

} // namespace

std::string mismatchBetween(const TForm1& window, const ShadowEditor& model)
{
    const QListWidget* list = window.FontMatrixList;
    std::ostringstream out;
    // The list is either empty or holds all the glyphs, so any other count is a mismatch as well.
    if (list->count() != (model.listFilled() ? GlyphCount : 0) || list->currentRow() != model.selected()) {
        out << "the list has " << list->count() << " lines and row " << list->currentRow() << " current, not row "
            << model.selected();
        return out.str();
    }
    const int glyph = model.selected();
    const auto lit = [&](int row, int col) {
        // The highest bit is the leftmost column: column 0 tests 0x8000 and column 3 tests 0x1000.
        // With no glyph selected every cell is expected dark, and the table is not read.
        return glyph >= 0 && (model.document().FontTable[glyph].Rows[row] & (0x8000u >> col)) != 0;
    };
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col)
            if (window.iLedMatrix->GetIndicatorActive(row, col) != lit(row, col)) {
                // The message tells what the window shows, which is the opposite of what the model
                // expects.
                out << "matrix cell (row " << row << ", col " << col << ") is " << (lit(row, col) ? "off" : "on");
                return out.str();
            }
    const QPixmap preview = window.imgLetter->pixmap();
    // Before the first selection there must be no picture at all; a black one would count as a
    // mismatch too.
    if (glyph < 0 && !preview.isNull())
        return "a preview is shown although no glyph was ever shown";
    if (glyph >= 0) {
        const QImage image = preview.toImage();
        if (image.size() != QSize(32, 32))
            return "the preview is not 32 x 32";
        // Each cell covers 2 x 2 pixels, so halving gives the cell: pixel (5, 2) belongs to row 1,
        // column 2. Lit is opaque white, dark is opaque black.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (image.pixel(x, y) != (lit(y / 2, x / 2) ? 0xFFFFFFFFu : 0xFF000000u)) {
                    out << "preview pixel (" << x << ", " << y << ") is 0x" << std::hex << image.pixel(x, y);
                    return out.str();
                }
    }
    const double width = window.iSlider->Position();
    const double height = window.iSliderY->Position();
    // The positions are compared exactly, without a tolerance, so the model has to reach them by
    // arithmetic that gives the same doubles as the window's.
    if (width != model.widthPosition() || height != model.heightPosition()) {
        out << "sliders at " << width << " and " << height << " instead of " << model.widthPosition() << " and "
            << model.heightPosition() << " (stored heights " << int(window.Editor.font().FontHeight()) << " and "
            << int(model.document().FontHeight) << ")";
        return out.str();
    }
    const QString caption = window.Label2->text();
    // The fraction is cut off, not rounded: sliders at 7.9 and 12.0 give 7x12.
    const QString fromSliders = QString::number(int(width)) + QLatin1Char('x') + QString::number(int(height));
    // The caption must match the model and, unless it is empty, the sliders too, so a caption left
    // behind by a slider is found even if the model has the same text.
    if (caption != model.caption() || (!caption.isEmpty() && caption != fromSliders))
        return "the size caption reads '" + caption.toStdString() + "' instead of '"
               + model.caption().toStdString() + "'";
    if (window.Editor.strokeInProgress() != model.drawing() || window.Editor.strokeValue() != model.paintValue()) {
        out << "painting state " << window.Editor.strokeInProgress() << "/" << window.Editor.strokeValue() << " instead of " << model.drawing() << "/"
            << model.paintValue();
        return out.str();
    }
    const ShadowFont shown = shadowOf(window.Editor.font());
    if (!(shown == model.document()))
        return "the document differs: " + differenceBetween(shown, model.document());
    // Sends the document through the writer and the reader after every action, so a state that
    // cannot be stored is found when it arises and not at the next save.
    auto read = readFont(writeFont(window.Editor.font()));
    if (!read)
        return "the written document is refused by the reader";
    FontDocument back = std::move(*read);
    // Folder and file name are copied over before the comparison, so that they cannot count as a
    // difference in what was read.
    back.setFileName(window.Editor.font().WorkingDir(), window.Editor.font().FontFileName());
    if (!(shadowOf(back) == asReadBack(shown)))
        return "the written document reads back differently: " + differenceBetween(shadowOf(back), asReadBack(shown));
    if (logLineCount(window.Memo) != model.logLines()) {
        out << "the log has " << logLineCount(window.Memo) << " lines instead of " << model.logLines();
        return out.str();
    }
    // A wrong flag would make the next load ask, or fail to ask, about unsaved changes, so it is
    // caught here, before any dialog depends on it.
    if (window.Editor.isModified() != model.modified()) {
        out << "the window takes the font for " << (window.Editor.isModified() ? "modified" : "unmodified");
        return out.str();
    }
    const FontEditor& editor = window.Editor;
    // Both numbers are needed: a change that merged on one side alone alters the count, while an
    // undo or redo that went astray alters just the position.
    if (std::size_t(editor.stepCount()) != model.historySteps() || std::size_t(editor.doneSteps()) != model.historyIndex()) {
        out << "the history has " << editor.stepCount() << " steps and stands at " << editor.doneSteps() << " instead of "
            << model.historySteps() << " and " << model.historyIndex();
        return out.str();
    }
    return {};
}

