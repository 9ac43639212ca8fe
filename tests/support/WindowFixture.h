#pragma once

#include "TForm1.h"
#include "EditorCommands.h"
#include "Workbench.h"
#include "FontDocument.h"
#include "DialogDriver.h"
#include "SampleFonts.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// A freshly started editor: the global font document and painting state reset, the window shown,
// and a scratch folder for font files.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Another editor in place of the running one, as the next run of the program would be: the
    // main window shown and active.
    void startEditor();
    void stopEditor();

    QString pathOf(const QString& name) const { return folder.filePath(name); }
    // Writes the bytes to a file and loads it through the load button and the open dialog.
    void loadFontFile(const std::vector<std::uint8_t>& bytes, const QString& name = QStringLiteral("FONT.DAT"));
    // Saves through the save button and the save dialog; an empty path cancels the dialog. Another
    // existing file than the font's own is replaced as the user who answers "Да" replaces it.
    std::shared_ptr<ShownDialog> saveFontFile(const QString& path);
    // Clicks a button; a dialog it opens must have been armed to be answered.
    void clickButton(QWidget* button);
    // Selects a glyph the way the user does: a click on its line in the list.
    void clickGlyph(int glyph);
    // Makes the window the active one again after a dialog, as a window manager would, so that its
    // shortcuts work; false when it does not become so.
    bool reactivateWindow();
    QStringList logLines() const;
    // What the log says of a save that failed since it had `before` lines: the two lines of a
    // failed save, then the reason on a line of its own, which names `reason`.
    void expectFailedSave(int before, const QString& reason = QString()) const;

    // The centre of a matrix cell in matrix coordinates.
    QPoint cellCentre(int row, int col) const;
    // The user's gestures on the matrix, at a point in its coordinates. QTest keeps a record of the
    // buttons held, so a move after a press carries them, as the user's own does.
    void pressOnMatrix(Qt::MouseButton button, QPoint at);
    void moveOnMatrix(QPoint at);
    void releaseOnMatrix(Qt::MouseButton button, QPoint at);
    // The same at the centre of the cell of a glyph pixel; a click is a press and a release there.
    void pressPixel(Qt::MouseButton button, int row, int col) { pressOnMatrix(button, cellCentre(row, col)); }
    void moveToPixel(int row, int col) { moveOnMatrix(cellCentre(row, col)); }
    void releasePixel(Qt::MouseButton button, int row, int col) { releaseOnMatrix(button, cellCentre(row, col)); }
    void clickPixel(Qt::MouseButton button, int row, int col, Qt::KeyboardModifiers modifiers = {});
    // A stroke: a press on the first pixel, a move to each pixel in turn, a release on the last.
    void stroke(Qt::MouseButton button, std::initializer_list<std::pair<int, int>> cells);
    // Opens the glyph menu as the user does, from the current line of the list (a right click) or
    // from the matrix (a Ctrl+right click), and clicks the entry with that text in it.
    void chooseFromListMenu(const QString& entry);
    void chooseFromMatrixMenu(const QString& entry);
    // What the matrix and the preview show of one pixel.
    bool matrixShows(int row, int col) const;
    bool previewShows(int row, int col) const;

    QTemporaryDir folder;
    std::unique_ptr<Workbench> workbench;
    // The running editor's main window.
    TForm1* window = nullptr;

private:
    void chooseFromMenu(const std::function<void()>& open, const QString& entry);
};
